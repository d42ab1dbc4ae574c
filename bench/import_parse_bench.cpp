// The importers' parsing alone, without the window: a CSV, a flash-card
// export and a vocabulary file in each of its two forms, of about 20 MB
// each, mixing ASCII and accented words.
//   ./build/bench/import_parse_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QByteArray>

#include <initializer_list>
#include <string>
#include <string_view>

#include "import.h"

namespace {

using vocora::words::ImportKind;
using vocora::words::ParseImport;

// Sets the size of the inputs. A delimited row with a six-digit number takes 41 bytes, since ü and
// ß are two bytes each, so 400,000 rows come to about 16 MB. The markup builders write half as
// many entries because their tags make each one longer.
constexpr int Rows = 400'000;

// Adds each piece to the end of the one buffer, so no joined string is built and thrown away per
// row. The views need to last only for the call.
void Append(std::string& text, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) text += piece;
}

QByteArray Delimited(char separator)
{
    std::string text = "German,English\n";
    for (int i = 0; i < Rows; ++i) {
        const std::string n = std::to_string(i);
        // The separator is a lone char with no terminating zero, so its view is given the length
        // 1. With a comma, row 7 reads "Wort 7 grüße,word 7 greeting".
        Append(text,
               {"Wort ", n, " grüße", std::string_view(&separator, 1), "word ", n, " greeting\n"});
    }
    return QByteArray::fromStdString(text);
}

QByteArray Kvtml()
{
    // The identifiers 0 and 1 declared here are the ones each entry's translations refer to, so
    // the two sets of ids must stay in step.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<identifiers>\n"
        "<identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>\n"
        "<identifier id=\"1\"><name>English</name><locale>en</locale></identifier>\n"
        "</identifiers>\n<entries>\n";
    for (int i = 0; i < Rows / 2; ++i) {
        const std::string n = std::to_string(i);
        Append(text, {"<entry id=\"", n, "\"><translation id=\"0\"><text>Wort ", n,
                      " grüße</text></translation><translation id=\"1\"><text>word ", n,
                      " greeting</text></translation></entry>\n"});
    }
    text += "</entries>\n</kvtml>\n";
    return QByteArray::fromStdString(text);
}

QByteArray OldKvtml()
{
    // This form has no version attribute and no identifiers block: each o and t element carries
    // its own language in l.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml>\n";
    for (int i = 0; i < Rows / 2; ++i) {
        const std::string n = std::to_string(i);
        Append(text, {"<e><o l=\"de\">Wort ", n, " grüße</o><t l=\"en\">word ", n,
                      " greeting</t></e>\n"});
    }
    text += "</kvtml>\n";
    return QByteArray::fromStdString(text);
}

void Parse(benchmark::State& state, ImportKind kind, const QByteArray& bytes)
{
    // The result is also destroyed within the pass, so freeing the parsed pairs counts towards the
    // time.
    for (auto _ : state) {
        auto result = ParseImport(kind, bytes);
        benchmark::DoNotOptimize(result);
    }
    // Widened to 64 bits before multiplying, as passes times file size soon exceeds 32 bits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_ParseDelimited(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the number
    // of passes, and again per repetition. The text is built once, before the timed loop.
    static const QByteArray bytes = Delimited(',');
    Parse(state, ImportKind::Delimited, bytes);
}
void BM_ParseFlashCards(benchmark::State& state)
{
    static const QByteArray bytes = Delimited('\t');
    Parse(state, ImportKind::FlashCards, bytes);
}
void BM_ParseKvtml(benchmark::State& state)
{
    static const QByteArray bytes = Kvtml();
    Parse(state, ImportKind::Kvtml, bytes);
}
void BM_ParseOldKvtml(benchmark::State& state)
{
    // Passed under the same kind as the newer form, so the parser has only the bytes to tell the
    // two apart.
    static const QByteArray bytes = OldKvtml();
    Parse(state, ImportKind::Kvtml, bytes);
}

BENCHMARK(BM_ParseDelimited)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFlashCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseKvtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOldKvtml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
