#include "trainer_app.h"

int main(int argc, char** argv)
{
    vocora::CTrainerApp application(argc, argv);
    application.InitInstance();
    return 0;
}
