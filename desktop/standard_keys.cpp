/*
 * Appends the named key last, and only if absent, so the platform's first stays first.
 */
#include "standard_keys.h"

namespace vocora {

QList<QKeySequence> KeysFor(QKeySequence::StandardKey standard, const QKeySequence& named)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(named)) keys.append(named);
    return keys;
}

}  // namespace vocora
