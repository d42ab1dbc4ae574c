// Every letter of every shipped catalogue has a glyph in the fonts the
// package depends on, and in those alone: a system that installed Vocora
// without its recommended packages shows no language as boxes. The fonts
// are those of the first choice of each font dependency, as apt installs it.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue_reader.h"

using namespace vocora::testing;

namespace {

const QString Catalogues = QStringLiteral(VOCORA_CATALOGUE_FOLDER);

// The font files an installed package holds.
QStringList FontFiles(const QString& package)
{
    QProcess query;
    query.start(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), package});
    if (!query.waitForFinished(30000) || query.exitCode() != 0) return {};
    QStringList files;
    for (const QString& line : QString::fromUtf8(query.readAllStandardOutput()).split('\n')) {
        if (line.endsWith(QLatin1String(".ttf")) || line.endsWith(QLatin1String(".otf")) ||
            line.endsWith(QLatin1String(".ttc")))
            files.append(line);
    }
    return files;
}

// A fontconfig set-up that knows only the packages' fonts, linked into a
// folder of its own so that other packages' fonts beside them stay unseen.
// Returns what is missing, or nothing.
QString SetUpOnlyThePackagesFonts(const QTemporaryDir& scratch)
{
    const QString fonts = scratch.filePath(QStringLiteral("fonts"));
    QDir().mkpath(fonts);
    for (const QString& package : QStringLiteral(VOCORA_FONT_PACKAGES).split(QLatin1Char(','))) {
        const QStringList files = FontFiles(package);
        if (files.isEmpty()) return package + QStringLiteral(" is not installed or holds no font");
        for (const QString& file : files)
            QFile::link(file, fonts + QLatin1Char('/') + QFileInfo(file).fileName());
    }
    QFile config(scratch.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write fonts.conf");
    config.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <dir>" +
        fonts.toUtf8() + "</dir>\n  <cachedir>" +
        scratch.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n</fontconfig>\n");
    qputenv("FONTCONFIG_FILE", config.fileName().toUtf8());
    return {};
}

}  // namespace

class GlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyThePackagesFontsAreSeen();
    void everyLetterHasAGlyph_data();
    void everyLetterHasAGlyph();
};

void GlyphsTest::onlyThePackagesFontsAreSeen()
{
    const QStringList families = QFontDatabase::families();
    QVERIFY2(!families.isEmpty(), "no font at all");
    // Qt names the generic families itself, over the fonts it found.
    const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                              QStringLiteral("Serif")};
    for (const QString& family : families) {
        QVERIFY2(generic.contains(family) || family.startsWith(QLatin1String("DejaVu")) ||
                     family.startsWith(QLatin1String("Droid")),
                 qPrintable(family));
    }
}

void GlyphsTest::everyLetterHasAGlyph_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& name : QDir(Catalogues).entryList({QStringLiteral("vocora_*.ts")})) {
        const QString language = name.mid(7, name.size() - 10);
        if (language != QLatin1String("en")) QTest::newRow(qPrintable(language)) << language;
    }
}

void GlyphsTest::everyLetterHasAGlyph()
{
    QFETCH(QString, language);
    QList<QRawFont> fonts;
    for (const QString& family : QFontDatabase::families())
        fonts.append(QRawFont::fromFont(QFont(family)));
    QString declared;
    const QList<Message> messages =
        ReadCatalogue(Catalogues + QStringLiteral("/vocora_%1.ts").arg(language), declared);
    QVERIFY(!messages.isEmpty());
    QSet<char32_t> missing;
    for (const Message& message : messages) {
        for (const QString& form : message.Forms) {
            for (const char32_t letter : form.toUcs4()) {
                // Marks of direction and joining, and line ends, show no glyph.
                const QChar::Category kind = QChar::category(letter);
                if (kind == QChar::Other_Format || kind == QChar::Other_Control) continue;
                if (std::none_of(fonts.begin(), fonts.end(), [&](const QRawFont& font) {
                        return font.supportsCharacter(letter);
                    }))
                    missing.insert(letter);
            }
        }
    }
    QStringList named;
    for (const char32_t letter : missing)
        named << QStringLiteral("U+%1").arg(static_cast<uint>(letter), 4, 16, QLatin1Char('0'));
    QVERIFY2(missing.isEmpty(), qPrintable(named.join(QLatin1Char(' '))));
}

int main(int argc, char** argv)
{
    const QTemporaryDir scratch;
    const QString problem = SetUpOnlyThePackagesFonts(scratch);
    if (!problem.isEmpty()) {
        qCritical("glyphs_test: %s", qPrintable(problem));
        return 1;
    }
    QGuiApplication application(argc, argv);
    GlyphsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "glyphs_test.moc"
