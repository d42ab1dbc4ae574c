#include <cstdio>
#include <cstdlib>

#include "accessibility_bus.h"
#include "trainer_app.h"

int main(int argc, char** argv)
{
    // Before Qt starts its accessibility bridge, which may otherwise wait.
    vocora::AvoidUnansweredAccessibilityBus();
    {
        vocora::CTrainerApp application(argc, argv);
        application.InitInstance();
    }
    // Qt Multimedia 6.4 tears its sound-server connection down in a static
    // destructor while that connection's own thread may still be running, and
    // libpulse then aborts now and then. The windows and the sound service are
    // gone by now and the program keeps no files open, so it ends here without
    // the static destructors.
    std::fflush(nullptr);
    std::_Exit(0);
}
