// Keeps a start from waiting on an accessibility bus that does not answer.
//
// A screen reader reaches a program through the accessibility bus, whose
// address the session bus's org.a11y.Bus owner hands out. While a program
// starts, Qt's own bridge reads that owner's org.a11y.Status properties, and
// under GNOME the GTK platform theme's bridge asks it for the address; both
// wait for the answer synchronously, with D-Bus's default of 25 s each. An
// owner that holds the name but no longer answers (a stopped or wedged
// launcher) so keeps the window from showing for a minute or more.
//
// Each program calls this before it makes its QApplication. It asks the
// owner once, bounded to a moment; without a session bus or an owner it
// returns at once. When the owner does not answer in time, GTK's bridge is
// left off (NO_AT_BRIDGE) and Qt's is told to skip its status read
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON): Qt then asks for the bus's address
// without waiting, so a screen reader still gets the program if the owner
// answers later. A value the user set for either is kept, and with both set
// there is nothing to ask. The two stay set for the programs this one
// starts, so a companion started from Vocora does not wait for the probe
// again. Elsewhere than on Linux it does nothing.
#pragma once

namespace vocora {

void AvoidUnansweredAccessibilityBus();

}  // namespace vocora
