// Vocora's own start-up, exactly as its main(), with the first paint reported.
#include "accessibility_bus.h"
#include "first_paint.h"
#include "trainer_app.h"

int main(int argc, char** argv)
{
    vocora::AvoidUnansweredAccessibilityBus();
    vocora::CTrainerApp application(argc, argv);
    vocora::bench::FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    application.InitInstance();
    return 0;
}
