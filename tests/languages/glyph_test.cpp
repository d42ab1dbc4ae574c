// A language's texts as its users see them on a system that has only the
// fonts the package depends on: every letter of every message of the
// catalogue, and every text of the main window, the About box, the settings
// editor and the word editor, has a glyph in one of those fonts, so none is
// drawn as a box. Run as
//   glyph_test LANGUAGE [Qt Test options]
// with the desktop's language in LANG and the package's font files, separated
// by colons, in VOCORA_FONT_FILES (CTest sets both).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <cstring>
#include <memory>

#include "about_dialog.h"
#include "config_form.h"
#include "fake_services.h"
#include "languages.h"
#include "trainer_dialog.h"
#include "words_window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

const QString Catalogues = QStringLiteral(VOCORA_CATALOGUE_FOLDER);
const QString DemoFolder = QStringLiteral(VOCORA_DEMO_FOLDER);

// The letters of a text that the font, with the fallbacks Qt finds for it,
// draws as the missing glyph. Line breaks and format marks show no glyph.
QString MissingLetters(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QString missing;
    for (int i = 0; i < text.size(); ++i) {
        const QChar::Category category = text[i].category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            text[i].isSpace() || text[i].isLowSurrogate())
            continue;
        for (const QGlyphRun& run : line.glyphRuns(i, 1)) {
            if (run.glyphIndexes().contains(0) && !missing.contains(text[i])) missing += text[i];
        }
    }
    return missing;
}

QString Fault(const QString& where, const QString& text, const QString& missing)
{
    QStringList codes;
    for (const QChar letter : missing)
        codes << QStringLiteral("U+%1").arg(letter.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("%1: no glyph for %2 in \"%3\"").arg(where, codes.join(' '), text);
}

// Every translation of a catalogue, plural forms included.
QStringList Translations(const QString& language)
{
    QFile file(Catalogues + QStringLiteral("/vocora_%1.ts").arg(language));
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("numerusform")) {
            texts << xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty()) texts << text;
        }
    }
    return texts;
}

void AddMenuTexts(const QList<QAction*>& actions, const QFont& font, QStringList& faults)
{
    for (const QAction* action : actions) {
        const QString missing = MissingLetters(action->text(), font);
        if (!missing.isEmpty()) faults << Fault(QStringLiteral("menu"), action->text(), missing);
        if (action->menu()) AddMenuTexts(action->menu()->actions(), action->menu()->font(), faults);
    }
}

// The texts a window shows, each in the font of the widget that shows it.
QStringList WindowFaults(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        QStringList texts{widget->toolTip()};
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts << box->title();
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            AddMenuTexts(bar->actions(), bar->font(), faults);
        for (const QString& text : texts) {
            const QString missing = MissingLetters(text, widget->font());
            if (!missing.isEmpty())
                faults << Fault(QString::fromLatin1(widget->metaObject()->className()), text,
                                missing);
        }
    }
    return faults;
}

// The demo's files in a scratch folder that is the current folder.
class DemoCopy {
public:
    DemoCopy()
    {
        for (const QString& name : QDir(DemoFolder).entryList(QDir::Files))
            QFile::copy(DemoFolder + QLatin1Char('/') + name, Dir_.filePath(name));
        Before_ = QDir::currentPath();
        QDir::setCurrent(Dir_.path());
    }
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;
    ~DemoCopy() { QDir::setCurrent(Before_); }
    QString Path() const { return Dir_.path(); }

private:
    QTemporaryDir Dir_;
    QString Before_;
};

// A fontconfig of its own that knows only the given font files.
bool UseOnlyTheseFonts(const QTemporaryDir& scratch, const QStringList& files)
{
    const QDir fonts(scratch.filePath(QStringLiteral("fonts")));
    if (files.isEmpty() || !QDir().mkpath(fonts.path())) return false;
    for (const QString& file : files) {
        if (!QFile::link(file, fonts.filePath(QFileInfo(file).fileName()))) return false;
    }
    QFile config(scratch.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly)) return false;
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n"
                                "  <cachedir>%2</cachedir>\n</fontconfig>\n")
                     .arg(fonts.path(), scratch.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    qunsetenv("FONTCONFIG_PATH");
    return true;
}

}  // namespace

class GlyphTest : public QObject {
    Q_OBJECT

public:
    explicit GlyphTest(QString language) : Language_(std::move(language)) {}

private slots:
    void everyMessageOfTheCatalogueHasItsGlyphs();
    void everyTextOfTheWindowsHasItsGlyphs();

private:
    QString Language_;
};

void GlyphTest::everyMessageOfTheCatalogueHasItsGlyphs()
{
    const QStringList texts = Translations(Language_);
    QVERIFY2(!texts.isEmpty(), "the catalogue cannot be read");
    QStringList faults;
    for (const QString& text : texts) {
        const QString missing = MissingLetters(text, QApplication::font());
        if (!missing.isEmpty()) faults << Fault(QStringLiteral("catalogue"), text, missing);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void GlyphTest::everyTextOfTheWindowsHasItsGlyphs()
{
    const DemoCopy folder;
    RecordingServices services;
    RecordingSounds sound{services.Log};
    CTrainerDlg trainer(services.Services());
    CAboutDlg about(&trainer);
    words::WordsWindow words(
        {.Desktop = {.Messages = services.Messages, .Programs = services.Programs}});
    words.OpenFolder(folder.Path());
    config::ConfigForm settings(folder.Path(),
                                config::Services{.Sounds = sound,
                                                 .Desktop = {.Messages = services.Messages,
                                                             .Programs = services.Programs}});
    QStringList faults;
    for (QWidget* window : QList<QWidget*>{&trainer, &about, &words, &settings}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        faults << WindowFaults(window);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    // Before the application, which reads the fonts once.
    const QTemporaryDir scratch;
    const QStringList files =
        qEnvironmentVariable("VOCORA_FONT_FILES").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (argc < 2 || !scratch.isValid() || !UseOnlyTheseFonts(scratch, files)) {
        qCritical("usage: glyph_test LANGUAGE, with the font files in VOCORA_FONT_FILES");
        return 1;
    }
    QApplication application(argc, argv);
    // As every program of the tree starts.
    const QString language = InstallTranslations(application);
    if (language != QString::fromLocal8Bit(argv[1])) {
        qCritical("the desktop's language gave \"%s\", not \"%s\"", qPrintable(language), argv[1]);
        return 1;
    }
    // The language argument is ours, not Qt Test's.
    std::memmove(argv + 1, argv + 2, sizeof(char*) * static_cast<std::size_t>(argc - 1));
    --argc;
    GlyphTest test(language);
    return QTest::qExec(&test, argc, argv);
}

#include "glyph_test.moc"
