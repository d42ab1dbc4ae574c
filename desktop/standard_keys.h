// Keys for the commands that the README and the menus name. Qt takes its
// standard keys from the platform theme, and a theme may have none for a
// command: without a GNOME or KDE theme, and on Windows, Save As and Quit
// have no keys at all. A command named with a key keeps that key on every
// platform, beside whatever the platform itself offers.
#pragma once

#include <QKeySequence>
#include <QList>

namespace vocora {

// The platform's keys for `standard`, its own first one first, so that
// the menu shows what users of the platform expect; `named` is added where
// the platform lacks it.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& named);

}  // namespace vocora
