#include "accessibility_bus.h"

namespace vocora {

// Windows' accessibility goes through UI Automation, which no bus delays.
void AvoidUnansweredAccessibilityBus() {}

}  // namespace vocora
