// Vocora's own start-up, exactly as its main(), with the first paint reported.
#include "first_paint.h"
#include "trainer_app.h"

int main(int argc, char** argv)
{
    vocora::CTrainerApp application(argc, argv);
    vocora::bench::FirstPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    application.InitInstance();
    return 0;
}
