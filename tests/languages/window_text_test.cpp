// Every window of the three programs, shown offscreen as a user sees it.
// In each shipped language no label, button, check box or tab text is cut:
// it fits inside its control. And under a pseudo-translation, which turns
// every message of the catalogues into accented letters about 40 % longer
// between ⟦ and ⟧, no text a user can see, in the windows, their menus or
// the messages they show, is left without it: a text that bypassed the
// catalogues would stay in plain English.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "about_dialog.h"
#include "atomic_writer.h"
#include "config_form.h"
#include "fake_services.h"
#include "import_dialog.h"
#include "list_hints.h"
#include "qt_text.h"
#include "shown_message.h"
#include "test_dialog.h"
#include "trainer_dialog.h"
#include "word_file.h"
#include "word_files_dialog.h"
#include "words_window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

// Both tests put a translator in place, build a Gallery of seven live windows on a scratch copy of
// the demo, and read the texts from the widgets themselves. The fit test hands each window to
// CutTexts(), which compares text widths with the room in the controls. The catalogue test gathers
// texts with TextsOf() and the recorded messages, and LeftOver() strips what is translated or
// quoted data; letters that remain are reported. The translator comes before the Gallery so that
// texts fetched during construction pass through it. Translators and the current folder belong to
// the whole process, so Language and DemoCopy undo their changes when they are destroyed.
const QString Catalogues = QStringLiteral(VOCORA_CATALOGUE_FOLDER);
const QString DemoFolder = QStringLiteral(VOCORA_DEMO_FOLDER);

// The messages of the catalogues, as (context, source).
QSet<QPair<QString, QString>> CatalogueMessages()
{
    // When the file cannot be opened the set stays empty. PseudoTranslator then knows none of the
    // programs' own texts, so they stay English and the test fails instead of passing unnoticed.
    QFile file(Catalogues + QStringLiteral("/vocora_en.ts"));
    QSet<QPair<QString, QString>> messages;
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context's name comes before its messages, so it holds for each source text until the
        // next name. readElementText() leaves the reader on the closing tag of the same element,
        // so after a name the test for a source cannot match.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source"))
            messages.insert({context, xml.readElementText()});
    }
    return messages;
}

// Accented letters and about 40 % more, between ⟦ and ⟧; place markers,
// mnemonics and line breaks kept.
QString Pseudo(const QString& source)
{
    // The two strings are paired by position and must keep the same length: an index found in the
    // first is used unchecked in the second.
    static const QString plain = QStringLiteral("aceinorsuyACEINORSUY");
    static const QString accented = QStringLiteral("áçéîñöŕšüýÁÇÉÎÑÖŔŠÜÝ");
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // The character after % or & is copied untouched, so %1 still takes its argument and &File
        // keeps F as its mnemonic. A % or & at the very end has no partner and is copied like any
        // other character.
        if ((c == QLatin1Char('%') || c == QLatin1Char('&')) && i + 1 < source.size()) {
            out += c;
            out += source[++i];
            continue;
        }
        const qsizetype at = plain.indexOf(c);
        out += at >= 0 ? accented[at] : c;
    }
    // Two fifths of the length, rounded up: 10 characters get 4 more, 6 get 3 and an empty text
    // gets none. "Save" becomes ⟦Šávé··⟧.
    const qsizetype extra = (source.size() * 2 + 4) / 5;
    return QStringLiteral("⟦") + out + QString(extra, QChar(0x00B7)) + QStringLiteral("⟧");
}

// Makes each translation from the source text at lookup time, so no translated catalogue has to be
// kept for it. The catalogue messages are read once, at construction, and only decide which texts
// may be translated.
class PseudoTranslator final : public QTranslator {
public:
    PseudoTranslator() : Ours_(CatalogueMessages()) {}

    // No file is loaded here, so the base class would call this translator empty, and Qt announces
    // no language change for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString where = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        // Qt's own texts come from Qt's catalogues; ours only from ours.
        const bool qts = where.startsWith(QLatin1Char('Q')) && where != QLatin1String("QObject");
        // A null string means "not found" to Qt, which then falls back to the source text. A text
        // passed to tr() but absent from the catalogue therefore stays English and is caught. The
        // context QObject counts as the programs' own although it starts with Q.
        if (!qts && !Ours_.contains({where, text})) return {};
        return Pseudo(text);
    }

private:
    QSet<QPair<QString, QString>> Ours_;
};

// The demo's files in a scratch folder that is the current folder, as the
// programs are started in it.
class DemoCopy {
public:
    DemoCopy()
    {
        for (const QString& name : QDir(DemoFolder).entryList(QDir::Files)) {
            QFile::copy(DemoFolder + QLatin1Char('/') + name, Dir_.filePath(name));
            // QFile::copy() carries the permissions over, so a read-only demo would give read-only
            // copies, which the programs could not save to.
            QFile(Dir_.filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // Remembered before the change, so that the destructor can go back to it.
        Before_ = QDir::currentPath();
        QDir::setCurrent(Dir_.path());
    }
    // The body runs before the members are destroyed, so the process has left the scratch folder
    // by the time QTemporaryDir removes it.
    ~DemoCopy() { QDir::setCurrent(Before_); }
    QString Path() const { return Dir_.path(); }

private:
    QTemporaryDir Dir_;
    QString Before_;
};

// The windows of the three programs, shown.
struct Gallery {
    // The order of the members matters, because they are destroyed in reverse. The folder and the
    // services outlive the windows that use them. Each dialog given another window's pointer is
    // declared after that window, so it goes first and no Qt parent deletes an object that a
    // unique_ptr still owns.
    DemoCopy Folder;
    RecordingServices Services;
    RecordingSounds ConfigSound{Services.Log};
    std::unique_ptr<CTrainerDlg> Trainer;
    std::unique_ptr<CTestDlg> Test;
    std::unique_ptr<CAboutDlg> About;
    std::unique_ptr<words::WordsWindow> Words;
    std::unique_ptr<config::ConfigForm> Config;
    ScriptedPicker Picker;
    std::unique_ptr<words::WordFilesDialog> NewFiles;
    std::unique_ptr<words::ImportDialog> Import;

    Gallery()
    {
        Trainer = std::make_unique<CTrainerDlg>(Services.Services());
        Test = std::make_unique<CTestDlg>(Services.TestWindowServices(), Trainer.get());
        About = std::make_unique<CAboutDlg>(Trainer.get());
        Words = std::make_unique<words::WordsWindow>(words::Services{
            .Desktop = {.Messages = Services.Messages, .Programs = Services.Programs}});
        Words->OpenFolder(Folder.Path());
        Config = std::make_unique<config::ConfigForm>(
            Folder.Path(), config::Services{.Sounds = ConfigSound,
                                            .Desktop = {.Messages = Services.Messages,
                                                        .Programs = Services.Programs}});
        NewFiles = std::make_unique<words::WordFilesDialog>(
            words::WordFilesDialog::Purpose::NewFiles, Folder.Path(), QStringLiteral("english.txt"),
            QStringLiteral("german.txt"), Picker, Words.get());
        Import = std::make_unique<words::ImportDialog>(
            QDir(Folder.Path()).filePath(QStringLiteral("pairs.csv")),
            QByteArray("house;Haus\ntree;Baum\n"), Words.get());
        for (QWidget* window : Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }
    QList<QWidget*> Windows() const
    {
        return {Trainer.get(), Test.get(),     About.get(), Words.get(),
                Config.get(),  NewFiles.get(), Import.get()};
    }
};

// Text is what gets checked; Where only tells the reader of a failure which control it came from.
struct ShownText {
    QString Where;
    QString Text;
};

// Builds a label from the window's class, the object's own class and its object name, so a failing
// OK button ends in "QPushButton okButton". For an object that is not a widget the window part
// stays empty.
QString Named(const QObject* object)
{
    const QWidget* window = qobject_cast<const QWidget*>(object);
    const QString window_name =
        window && window->window() ? window->window()->metaObject()->className() : QString();
    return window_name + QLatin1Char('/') + object->metaObject()->className() + QLatin1Char(' ') +
           object->objectName();
}

void AddMenuTexts(const QList<QAction*>& actions, const QString& where, QList<ShownText>& texts)
{
    for (const QAction* action : actions) {
        // An invisible action is skipped together with its submenu, since the recursion below is
        // not reached.
        if (action->isSeparator() || !action->isVisible()) continue;
        texts.append({where + QStringLiteral(" action ") + action->objectName(), action->text()});
        // An action without a tooltip of its own returns one made from its text, so an equal one
        // is not listed twice.
        if (!action->toolTip().isEmpty() && action->toolTip() != action->text()) {
            texts.append(
                {where + QStringLiteral(" tooltip ") + action->objectName(), action->toolTip()});
        }
        if (action->menu()) AddMenuTexts(action->menu()->actions(), where, texts);
    }
}

// Every text of a window a user sees or a screen reader says.
QList<ShownText> TextsOf(QWidget* window)
{
    QList<ShownText> texts;
    if (!window->windowTitle().isEmpty())
        texts.append({Named(window) + " title", window->windowTitle()});
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window) continue;
        const QString where = Named(widget);
        if (!widget->accessibleName().isEmpty())
            texts.append({where + " name", widget->accessibleName()});
        if (!widget->accessibleDescription().isEmpty())
            texts.append({where + " description", widget->accessibleDescription()});
        if (!widget->toolTip().isEmpty()) texts.append({where + " tooltip", widget->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(widget)) texts.append({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({where, button->text()});
        if (auto* box = qobject_cast<QGroupBox*>(widget)) texts.append({where, box->title()});
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            texts.append({where + " placeholder", edit->placeholderText()});
        }
        if (auto* placeholder = qobject_cast<ListPlaceholder*>(widget)) {
            texts.append({where, placeholder->Text()});
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({where + " tab", tabs->tabText(i)});
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) AddMenuTexts(bar->actions(), where, texts);
    }
    texts.removeIf([](const ShownText& shown) { return shown.Text.trimmed().isEmpty(); });
    return texts;
}

// What is left of a text once the catalogues' parts and the data it quotes
// (the demo's words, file names and folder, numbers) are taken out.
QString LeftOver(QString text, const QStringList& data)
{
    // The match ends at the first ⟧, so plain words between two translated parts survive: "⟦á⟧ and
    // ⟦é⟧" leaves "and". This step runs before the data is removed, so that no demo word can break
    // up a translated part first.
    static const QRegularExpression translated(QStringLiteral("⟦[^⟧]*⟧"));
    text.remove(translated);
    for (const QString& value : data) text.remove(value);
    // Digits, spaces, punctuation and symbols need no translation. With them gone, an empty result
    // means that no untranslated letters were left: "⟦Wörd⟧ 3 / 120" gives nothing, while "3 of
    // 120" leaves "of".
    static const QRegularExpression neutral(QStringLiteral("[\\d\\s\\p{P}\\p{S}]"));
    text.remove(neutral);
    return text;
}

QStringList DemoData(const QString& folder)
{
    // The folder is listed with native and with forward slashes, as a window may show either. The
    // short names of encoding and line ends are the same in every language.
    QStringList data{QDir::toNativeSeparators(folder),
                     folder,
                     QStringLiteral("pairs.csv"),
                     QStringLiteral("UTF-8"),
                     QStringLiteral("LF"),
                     QStringLiteral("CR")};
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        data << name;
        QFile file(QDir(folder).filePath(name));
        // Other files add only their name; the lines of the .txt files are added as well.
        if (!name.endsWith(QLatin1String(".txt")) || !file.open(QIODevice::ReadOnly)) continue;
        // Each line is trimmed, so the carriage return of a CR LF file does not keep a word from
        // matching what is shown.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty()) data << QString::fromUtf8(line.trimmed());
        }
    }
    // Longest first, so that no shorter value cuts a longer one in two.
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return data;
}

// The width a button's text takes and the room its control gives it.
std::pair<int, int> ButtonRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QString shown = button->text();
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int needed = button->fontMetrics().horizontalAdvance(shown);
    auto* tool = qobject_cast<QToolButton*>(button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        needed = std::max(needed, button->iconSize().width());
    else if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    return {needed, room.width()};
}

// Controls whose text is cut: wider than the room inside them.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty() || qobject_cast<QMenu*>(widget->parent())) continue;
            const auto [needed, room] = ButtonRoom(button);
            // A text exactly as wide as its room still fits.
            if (needed > room) {
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(Named(button), button->text())
                           .arg(needed)
                           .arg(room);
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // The width of the whole text says nothing about a label that wraps or has several
            // lines, so only single-line labels are measured.
            if (label->wordWrap() || label->text().isEmpty() ||
                label->text().contains(QLatin1Char('\n')))
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            // The margin lies on both sides inside the frame: a contents width of 100 with a
            // margin of 2 leaves 96.
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (needed > room) {
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(Named(label), label->text())
                           .arg(needed)
                           .arg(room);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
                if (needed > tabs->tabRect(i).width())
                    cut << Named(tabs) + QStringLiteral(" tab ") + tabs->tabText(i);
            }
        }
    }
    return cut;
}

// Installs a language's catalogues for the life of the object.
class Language {
public:
    explicit Language(const QString& name)
    {
        QVERIFY2(Own_.load(QStringLiteral(":/i18n/vocora_%1.qm").arg(name)), qPrintable(name));
        QCoreApplication::installTranslator(&Own_);
        if (Qt_.load(QStringLiteral("qtbase_") + name,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&Qt_);
        }
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&Qt_);
        QCoreApplication::removeTranslator(&Own_);
        // Back to following the catalogues, so that the next language's
        // direction comes from its own.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

private:
    QTranslator Own_, Qt_;
};

// The user's locale, which numbers are written in, for the life of the object.
class DesktopLocale {
public:
    explicit DesktopLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DesktopLocale() { QLocale::setDefault(Before_); }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

private:
    QLocale Before_;
};

// words.exe opened on a folder whose config.cfg names a.txt and b.txt.
std::unique_ptr<words::WordsWindow> WordsOn(const QTemporaryDir& folder,
                                            RecordingServices& services, const QByteArray& a,
                                            const QByteArray& b)
{
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    };
    write(QStringLiteral("a.txt"), a);
    write(QStringLiteral("b.txt"), b);
    write(QStringLiteral("config.cfg"),
          "Vocora\nWordFileA = a.txt\nWordFileB = b.txt\n"
          "RightSound= \nWrongSound= \nStartupFile   = \n");
    auto window = std::make_unique<words::WordsWindow>(
        words::Services{.Desktop = {.Messages = services.Messages, .Programs = services.Programs}});
    window->OpenFolder(folder.path());
    return window;
}

// n lines of one word each.
QByteArray Words(int n)
{
    QByteArray lines;
    for (int i = 0; i < n; ++i) lines += "w" + QByteArray::number(i) + '\n';
    return lines;
}

// The letter a menu text underlines, lower case, or none.
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Entries of one menu (or one menu bar) that underline a letter another
// entry of it underlines too: Alt and that letter reach only the first.
QStringList SharedMnemonics(const QList<QAction*>& actions, const QString& where)
{
    QStringList shared;
    QHash<QChar, QString> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        if (action->menu())
            shared << SharedMnemonics(action->menu()->actions(),
                                      where + QLatin1Char('/') + action->text());
        const QChar letter = MnemonicOf(action->text());
        if (letter.isNull()) continue;
        if (seen.contains(letter)) {
            shared << QStringLiteral("%1: \"%2\" and \"%3\"")
                          .arg(where, seen.value(letter), action->text());
        } else {
            seen.insert(letter, action->text());
        }
    }
    return shared;
}

// Where each letter of a label's text lands on screen, from left to right:
// the middle of each letter, as the label lays its one line out.
QList<qreal> LetterPlaces(const QLabel* label)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    // A letter's glyphs, where the line put them; -1 for a mark that shows none.
    QList<qreal> places;
    for (int i = 0; i < text.size(); ++i) {
        qreal place = -1;
        for (const QGlyphRun& run : line.glyphRuns(i, 1)) {
            if (!run.positions().isEmpty()) place = run.positions().constFirst().x();
        }
        places.append(place);
    }
    return places;
}

}  // namespace

class WindowTextTest : public QObject {
    Q_OBJECT

private slots:
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void everyShownTextComesFromACatalogue();
    void menuLettersDifferWithinEachMenu_data();
    void menuLettersDifferWithinEachMenu();
    void toolBarShowsEveryActionPlainly_data();
    void toolBarShowsEveryActionPlainly();
    void oneDigitShapePerWindow_data();
    void oneDigitShapePerWindow();
    void mainAndTestWindowsCountInTheLanguagesDigits_data();
    void mainAndTestWindowsCountInTheLanguagesDigits();
    void latinInRightToLeftReadsInItsOwnOrder_data();
    void latinInRightToLeftReadsInItsOwnOrder();
    void pathsInRightToLeftMessagesReadInTheirOwnOrder_data();
    void pathsInRightToLeftMessagesReadInTheirOwnOrder();
    void keysInMessagesAreNamedAsTheMenuNamesThem();
    void undoNamesTheStepAsTheLanguageWritesIt_data();
    void undoNamesTheStepAsTheLanguageWritesIt();
    void noteCountsEachListInItsLanguagesForm_data();
    void noteCountsEachListInItsLanguagesForm();
};

void WindowTextTest::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& name :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vocora_*.qm")})) {
        // Cuts the 7 characters of "vocora_" and the 3 of ".qm": "vocora_de.qm" has 12, so 2 are
        // taken from position 7, "de". A catalogue added to the resources gets its row without a
        // change here.
        const QString language = name.mid(7, name.size() - 10);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void WindowTextTest::textsFitTheirControls()
{
    QFETCH(QString, language);
    // Declared before the Gallery, so the windows are built in this language and are gone before
    // its translators are removed.
    Language shown(language);
    Gallery gallery;
    QStringList cut;
    // The cut texts of all windows are collected before the check, so one run reports them
    // together.
    for (QWidget* window : gallery.Windows()) cut << CutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void WindowTextTest::everyShownTextComesFromACatalogue()
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    Gallery gallery;
    // The messages of a practice round and a test run, through the windows.
    QTest::mouseClick(gallery.Trainer->findChild<QPushButton*>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    auto* listA = gallery.Trainer->findChild<QListView*>(QStringLiteral("listA"));
    listA->setCurrentIndex(listA->model()->index(0, 0));
    // No answer is typed before these clicks. The messages they cause go to the recording
    // services, so no modal box waits for the test.
    for (int wrong = 0; wrong < 4; ++wrong) {
        QTest::mouseClick(gallery.Trainer->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    }
    QTest::mouseClick(gallery.Test->findChild<QPushButton*>(QStringLiteral("startButton")),
                      Qt::LeftButton);
    QTest::mouseClick(gallery.Test->findChild<QPushButton*>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    // And what the editors say of a save with nothing changed and of a pair
    // added: their notes, status lines and questions.
    gallery.Words->findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
    gallery.Words->findChild<QAction*>(QStringLiteral("addAction"))->trigger();
    gallery.Config->Save();

    // Gathered after the clicks and saves, so notes and status lines they changed are read in
    // their new state.
    QList<ShownText> texts;
    for (QWidget* window : gallery.Windows()) texts << TextsOf(window);
    for (const QString& told : gallery.Services.Messages.Told)
        texts.append({QStringLiteral("message"), told});
    for (const QString& asked : gallery.Services.Messages.Asked)
        texts.append({QStringLiteral("question"), asked});
    // Without this, a search that found no texts at all would pass the check below.
    QVERIFY(texts.size() > 40);
    const QStringList data = DemoData(gallery.Folder.Path());
    QStringList english;
    for (const ShownText& shown : texts) {
        if (!LeftOver(shown.Text, data).isEmpty())
            english << shown.Where + QStringLiteral(": ") + shown.Text;
    }
    // Removed ahead of the check, because a failing QVERIFY2 leaves the function at once.
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

void WindowTextTest::menuLettersDifferWithinEachMenu_data()
{
    textsFitTheirControls_data();
}

void WindowTextTest::menuLettersDifferWithinEachMenu()
{
    QFETCH(QString, language);
    Language shown(language);
    Gallery gallery;
    QStringList shared;
    for (QWidget* window : gallery.Windows()) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            shared << SharedMnemonics(bar->actions(), Named(bar));
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

void WindowTextTest::toolBarShowsEveryActionPlainly_data()
{
    textsFitTheirControls_data();
}

// At the window's first size every tool button is on the bar, none behind
// its overflow arrow, and none shows a menu's underlined letter as "(S)".
void WindowTextTest::toolBarShowsEveryActionPlainly()
{
    QFETCH(QString, language);
    Language shown(language);
    Gallery gallery;
    auto* tools = gallery.Words->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    QVERIFY(tools);
    static const QRegularExpression mnemonic(QStringLiteral("&|\\(\\w\\)"));
    QStringList faults;
    for (QAction* action : tools->actions()) {
        if (action->isSeparator()) continue;
        auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(action));
        if (!button || !button->isVisible() || !tools->rect().contains(button->geometry())) {
            faults << action->objectName() + QStringLiteral(" is not on the bar");
        } else if (button->text().contains(mnemonic)) {
            faults << action->objectName() + QStringLiteral(" shows \"") + button->text() +
                          QLatin1Char('"');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WindowTextTest::oneDigitShapePerWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("arabic") << "ar";
    QTest::newRow("hebrew") << "he";
    QTest::newRow("persian") << "fa";
}

// On a desktop of the language, the companions write every number as Qt
// formats it there: the counts of config.exe's notes beside its seconds,
// words.exe's row numbers beside its count of pairs, all in one kind of
// digit. Digits inside Latin names (UTF-8, file names) are the names' own.
void WindowTextTest::oneDigitShapePerWindow()
{
    QFETCH(QString, language);
    const DesktopLocale desktop(language);
    const QChar zero = QLocale().zeroDigit().front();
    Language shown(language);
    Gallery gallery;
    static const QRegularExpression latin(
        QStringLiteral("[0-9A-Za-z._+-]*[A-Za-z][0-9A-Za-z._+-]*"));
    QStringList faults;
    for (QWidget* window :
         {static_cast<QWidget*>(gallery.Words.get()), static_cast<QWidget*>(gallery.Config.get()),
          static_cast<QWidget*>(gallery.Import.get())}) {
        QList<ShownText> texts = TextsOf(window);
        for (const QTableView* table : window->findChildren<QTableView*>()) {
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < std::min(model->rowCount(), 12); ++row)
                texts.append(
                    {Named(table) + " row", model->headerData(row, Qt::Vertical).toString()});
        }
        int numbers = 0;
        for (const ShownText& shown : texts) {
            QString plain = shown.Text;
            plain.remove(latin);
            for (const QChar letter : plain) {
                if (!letter.isDigit()) continue;
                ++numbers;
                if (letter.unicode() - letter.digitValue() != zero.unicode())
                    faults << shown.Where + QStringLiteral(": ") + shown.Text;
            }
        }
        QVERIFY2(numbers > 0, qPrintable(Named(window)));
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WindowTextTest::mainAndTestWindowsCountInTheLanguagesDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("zero");
    QTest::newRow("arabic") << "ar" << QStringLiteral("\u0660");
    QTest::newRow("persian") << "fa" << QStringLiteral("\u06F0");
    QTest::newRow("german") << "de"
                            << "0";
}

// The main window's counts, what a screen reader hears of them and the test
// window's results are written in the digits the companions use on that
// desktop: the core hands its numbers over as numbers.
void WindowTextTest::mainAndTestWindowsCountInTheLanguagesDigits()
{
    QFETCH(QString, language);
    QFETCH(QString, zero);
    const DesktopLocale desktop(language);
    Language shown(language);
    TestRunState = TestState{};
    Gallery gallery;
    const auto inDigitsOf = [&](const QString& text) {
        QString plain = text;
        plain.remove(
            QRegularExpression(QStringLiteral("[0-9A-Za-z._+-]*[A-Za-z][0-9A-Za-z._+-]*")));
        const auto digits =
            std::count_if(plain.begin(), plain.end(), [](QChar c) { return c.isDigit(); });
        const bool same = std::all_of(plain.begin(), plain.end(), [&](QChar c) {
            return !c.isDigit() || c.unicode() - c.digitValue() == zero.front().unicode();
        });
        return digits > 0 && same;
    };
    for (const char* name : {"rightCountEdit", "wrongCountEdit"}) {
        auto* count = gallery.Trainer->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY(count);
        QCOMPARE(count->text(), zero);
    }
    auto* answer = gallery.Trainer->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    QVERIFY2(inDigitsOf(answer->accessibleDescription()),
             qPrintable(answer->accessibleDescription()));

    QTest::mouseClick(gallery.Test->findChild<QPushButton*>(QStringLiteral("startButton")),
                      Qt::LeftButton);
    auto* ok = gallery.Test->findChild<QPushButton*>(QStringLiteral("okButton"));
    auto* typed = gallery.Test->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    for (int asked = 0; ok->isEnabled() && asked < 1000; ++asked) {
        typed->setText(QStringLiteral("-"));
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    const QStringList told = gallery.Services.Log.Calls.filter(QStringLiteral("message "));
    QVERIFY(!told.isEmpty());
    const QString& results = told.last();
    QVERIFY2(results.contains(QLocale().toString(149)), qPrintable(results));
    QVERIFY2(inDigitsOf(results), qPrintable(results));
}

void WindowTextTest::latinInRightToLeftReadsInItsOwnOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("script");  // a letter of the language's own writing
    QTest::newRow("arabic") << "ar"
                            << "\\p{Arabic}";
    QTest::newRow("hebrew") << "he"
                            << "\\p{Hebrew}";
    QTest::newRow("persian") << "fa"
                             << "\\p{Arabic}";
}

// In a right-to-left language the About line reads from the right: "Vocora",
// then the word for version, then the version's digits in their own order;
// and config.exe's path keeps its first slash first, at its left.
void WindowTextTest::latinInRightToLeftReadsInItsOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, script);
    Language shown(language);
    Gallery gallery;
    auto* version = gallery.About->findChild<QLabel*>(QStringLiteral("versionLabel"));
    QVERIFY(version);
    const QString line = version->text();
    const QList<qreal> at = LetterPlaces(version);
    const qsizetype name = line.indexOf(QLatin1String("Vocora"));
    const qsizetype digits = line.indexOf(QRegularExpression(QStringLiteral("\\d")));
    const qsizetype last = line.lastIndexOf(QRegularExpression(QStringLiteral("\\d")));
    const qsizetype own = line.indexOf(QRegularExpression(script));
    QVERIFY(name >= 0 && digits > 0 && own > 0);
    QVERIFY2(at[name] > at[own], qPrintable(line));
    QVERIFY2(at[own] > at[digits], qPrintable(line));
    QVERIFY2(at[digits] < at[last], qPrintable(line));

    auto* file = gallery.Config->findChild<QLabel*>(QStringLiteral("fileLabel"));
    QVERIFY(file);
    const QString told = file->text();
    const QList<qreal> places = LetterPlaces(file);
    const qsizetype slash = told.indexOf(QLatin1Char('/'));
    const qsizetype end = told.lastIndexOf(QLatin1String("config.cfg")) + 9;
    QVERIFY(slash > 0 && end > slash);
    QVERIFY2(places[slash] < places[slash + 1], qPrintable(told));
    QVERIFY2(places[slash] < places[end], qPrintable(told));
}

void WindowTextTest::pathsInRightToLeftMessagesReadInTheirOwnOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"import", "save"}) {
        QTest::addRow("hebrew_%s", kind) << "he"
                                         << "\\p{Hebrew}" << kind;
        QTest::addRow("arabic_%s", kind) << "ar"
                                         << "\\p{Arabic}" << kind;
    }
}

// A message that names a file, laid out from the right: the path keeps its
// first slash at its left, and it stands where the sentence puts it, to the
// right of what comes after it.
void WindowTextTest::pathsInRightToLeftMessagesReadInTheirOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, script);
    QFETCH(QString, kind);
    Language shown(language);
    const QString path = QStringLiteral("/tmp/vocora-test/words.txt");
    QString message;
    if (kind == QLatin1String("import")) {
        const Result<QByteArray> read = words::ReadImportFile(path);
        QVERIFY(!read);
        message = ShownMessage(read.Error().Message);
    } else {
        message = FromUtf8(WriteError{path.toStdString(), "cannot be written", "Disk full"}.Text());
    }
    QLabel label(message);
    label.setLayoutDirection(Qt::RightToLeft);
    const QList<qreal> at = LetterPlaces(&label);
    const QString text = label.text();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const qsizetype end = text.indexOf(QLatin1String("words.txt")) + 8;
    const qsizetype own = text.indexOf(QRegularExpression(script));
    QVERIFY2(slash >= 0 && end > slash && own >= 0, qPrintable(text));
    QVERIFY2(at[slash] < at[slash + 1], qPrintable(text));
    QVERIFY2(at[slash] < at[end], qPrintable(text));
    // What comes first stands to the right.
    if (own < slash) {
        QVERIFY2(at[end] < at[own], qPrintable(text));
    } else {
        QVERIFY2(at[slash] > at[own], qPrintable(text));
    }
}

// The note on lists out of step names the keys that mend them in the words
// the Edit menu shows beside those entries, German ones in German.
void WindowTextTest::keysInMessagesAreNamedAsTheMenuNamesThem()
{
    Language shown(QStringLiteral("de"));
    QTemporaryDir folder;
    RecordingServices services;
    const auto window = WordsOn(folder, services, "eins\nzwei\n", "one\n");
    auto* note = window->findChild<QLabel*>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QStringList keys;
    for (const char* name : {"insertWordAction", "removeWordAction"}) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        QVERIFY(action);
        keys << action->shortcut().toString(QKeySequence::NativeText);
    }
    QCOMPARE(keys, (QStringList{QStringLiteral("Strg+Einfg"), QStringLiteral("Strg+Entf")}));
    for (const QString& key : keys) QVERIFY2(note->text().contains(key), qPrintable(note->text()));
}

void WindowTextTest::undoNamesTheStepAsTheLanguageWritesIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::newRow("english") << "en"
                             << "&Undo Sort by list A"
                             << "&Redo Sort by list A";
    QTest::newRow("german") << "de"
                            << "&Rückgängig: Nach Liste A sortieren"
                            << "&Wiederherstellen: Nach Liste A sortieren";
    QTest::newRow("dutch") << "nl"
                           << "Ongedaan &maken: Sorteren op lijst A"
                           << "&Opnieuw: Sorteren op lijst A";
}

// The Edit menu names the step it undoes or redoes in the form the
// language's own programs write, and only the verb where there is none.
void WindowTextTest::undoNamesTheStepAsTheLanguageWritesIt()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    Language shown(language);
    QTemporaryDir folder;
    RecordingServices services;
    const auto window = WordsOn(folder, services, "b\na\n", "y\nx\n");
    auto* undoAction = window->findChild<QAction*>(QStringLiteral("undoAction"));
    auto* redoAction = window->findChild<QAction*>(QStringLiteral("redoAction"));
    auto* sort = window->findChild<QAction*>(QStringLiteral("sortAAction"));
    QVERIFY(undoAction && redoAction && sort);
    const QString verb = undoAction->text();
    QVERIFY2(
        !verb.contains(QLatin1Char(':')) && undo.startsWith(verb.section(QLatin1Char(' '), 0, 0)),
        qPrintable(verb));
    sort->trigger();
    QCOMPARE(undoAction->text(), undo);
    undoAction->trigger();
    QCOMPARE(redoAction->text(), redo);
    QCOMPARE(undoAction->text(), verb);
}

void WindowTextTest::noteCountsEachListInItsLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("counts");
    QTest::newRow("german_one_word") << "de" << 5 << 1 << "a.txt hat 5 Wörter und b.txt hat 1 Wort";
    QTest::newRow("russian_21_and_2")
        << "ru" << 21 << 2 << "в a.txt — 21 слово, а в b.txt — 2 слова";
    QTest::newRow("polish_22_and_12") << "pl" << 22 << 12 << "(a.txt – 22 słowa, b.txt – 12 słów)";
    QTest::newRow("czech_3_and_5") << "cs" << 3 << 5 << "a.txt má 3 slova a b.txt má 5 slov";
    QTest::newRow("ukrainian_one_word")
        << "uk" << 1 << 11 << "у a.txt — 1 слово, а в b.txt — 11 слів";
    QTest::newRow("arabic_11_and_2") << "ar" << 11 << 2 << "في a.txt ١١ كلمةً وفي b.txt ٢ كلمتان";
    QTest::newRow("persian_one_word")
        << "fa" << 1 << 3 << "a.txt دارای یک واژه و b.txt دارای ۳ واژه است";
}

// Each list's count in the note on lists out of step takes the form, the
// case and the digits its own number needs in the language.
void WindowTextTest::noteCountsEachListInItsLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, counts);
    const DesktopLocale desktop(language);
    Language shown(language);
    QTemporaryDir folder;
    RecordingServices services;
    const auto window = WordsOn(folder, services, Words(a), Words(b));
    auto* note = window->findChild<QLabel*>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QString text = note->text();
    // In a right-to-left language each name is set apart, so that it reads
    // in its own order; the isolates change nothing a reader sees.
    if (QGuiApplication::isRightToLeft()) {
        QVERIFY2(text.contains(QStringLiteral("\u2068a.txt\u2069")) &&
                     text.contains(QStringLiteral("\u2068b.txt\u2069")),
                 qPrintable(text));
    }
    static const QRegularExpression isolates(QStringLiteral("[\u2066-\u2069]"));
    text.remove(isolates);
    QVERIFY2(text.contains(counts), qPrintable(text));
}

QTEST_MAIN(WindowTextTest)
#include "window_text_test.moc"
