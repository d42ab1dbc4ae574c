// The floor for Vocora's start-up: the smallest Qt Widgets program that shows
// a dialog, built with the same compiler and flags, its first paint reported.
#include <QPushButton>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    vocora::bench::FirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    QDialog dialog;
    dialog.resize(400, 262);
    QPushButton ok(QStringLiteral("OK"), &dialog);
    ok.move(249, 13);
    dialog.exec();
    return 0;
}
