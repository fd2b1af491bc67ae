// Encode speed of this terminal's barcode encoders against zint's library on the same texts: every one of the
// eleven symbologies, each row a pool of varied texts made from a fixed seed and encoded in turn by both sides.
// Prints Google Benchmark's own lines, then a table of ns per encode for both and our speed against zint's
// (zint's time / ours: above 1.0 means ours is faster).

#include "utils/barcodes/BarcodeI25.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/Codabar.h"
#include "utils/barcodes/Code11.h"
#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Code39.h"
#include "utils/barcodes/Code93.h"
#include "utils/barcodes/Datamatrix.h"
#include "utils/barcodes/EAN.h"
#include "utils/barcodes/MSI.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int PoolSize = 10000;

using Encode = std::function<void(const QString &)>;

// One row: how each side encodes, and the texts. zint gets each text as the same bytes, framed or with its
// options set the way that makes it build the same symbol as ours (the cross-check tests compare them).
struct Row
{
    std::string name;
    int zintSymbology;
    int zintOption2;
    Encode ours;
    std::function<std::string()> makeText;
    std::string zintPrefix = {}; // written around the text for zint only (Codabar's start and stop)
    std::string zintSuffix = {};
    bool zintOption2ByLength = false; // Code 11: one check character below ten characters, two from ten on
    int poolSize = PoolSize;
};

std::mt19937 &textGenerator()
{
    static std::mt19937 generator(20270101);
    return generator;
}

std::string randomText(const std::string &alphabet, int minLength, int maxLength)
{
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(std::size_t(length(textGenerator())), ' ');
    for (char &c : text)
        c = alphabet[pick(textGenerator())];
    return text;
}

const std::string Digits = "0123456789";
const std::string Code39Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Printable ASCII with digit runs of every length, so that the Code 128 rows switch between sets B and C.
std::string mixedText(int minLength, int maxLength)
{
    std::string printable;
    for (char c = 32; c <= 126; ++c)
        printable += c;
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<int> coin(0, 2);
    const std::size_t target = std::size_t(length(textGenerator()));
    std::string text;
    while (text.size() < target)
        text += coin(textGenerator()) == 0 ? randomText(Digits, 1, 12) : randomText(printable, 1, 6);
    text.resize(target);
    return text;
}

template <typename F> Encode linear(F f)
{
    return [f](const QString &text) { benchmark::DoNotOptimize(f(text)); };
}

std::vector<Row> rows()
{
    auto digits = [](int minLength, int maxLength) {
        return [=] { return randomText(Digits, minLength, maxLength); };
    };
    auto datamatrix = [](const QString &t) { benchmark::DoNotOptimize(Datamatrix::getDigit(t, false)); };
    std::vector<Row> all = {
        {"code128 ticket id (12 digits)", BARCODE_CODE128, 0, linear(Code128::getDigit), digits(12, 12)},
        {"code128 4-40 mixed", BARCODE_CODE128, 0, linear(Code128::getDigit), [] { return mixedText(4, 40); }},
        {"code39 4-24", BARCODE_CODE39, 0, linear(Code39::getDigit), [] { return randomText(Code39Set, 4, 24); }},
        {"code93 4-24", BARCODE_CODE93, 0, linear([](const QString &t) { return Code93::getDigit(t, true); }),
         [] { return randomText(Code39Set, 4, 24); }},
        {"code11 4-16", BARCODE_CODE11, 0, linear(Code11::getDigit),
         [] { return randomText("0123456789-", 4, 16); }, "", "", true},
        {"codabar 4-16", BARCODE_CODABAR, 0, linear(Codabar::getDigit),
         [] { return randomText("0123456789-$:/.+", 4, 16); }, "A", "A"},
        {"std25 4-16", BARCODE_C25IND, 1,
         linear([](const QString &t) { return BarcodeI25::getDigit(t, true, BarcodeType::STD25); }), digits(4, 16)},
        {"int25 4-16", BARCODE_C25INTER, 1,
         linear([](const QString &t) { return BarcodeI25::getDigit(t, true, BarcodeType::INT25); }), digits(4, 16)},
        {"msi 4-16", BARCODE_MSI_PLESSEY, 1, linear([](const QString &t) { return MSI::getDigit(t, true); }),
         digits(4, 16)},
        {"ean8", BARCODE_EANX, 0, linear([](const QString &t) { return EAN::getDigit(t, BarcodeType::EAN8); }),
         digits(7, 7)},
        {"ean13", BARCODE_EANX, 0, linear([](const QString &t) { return EAN::getDigit(t, BarcodeType::EAN13); }),
         digits(12, 12)},
        // Digits keep zint's Data Matrix in ASCII encodation, so both sides build the same symbol sizes.
        {"datamatrix 6-40 digits", BARCODE_DATAMATRIX, 0, datamatrix, digits(6, 40)},
        // Fewer texts for the large symbols: each takes tens of microseconds.
        {"datamatrix 52x52", BARCODE_DATAMATRIX, 0, datamatrix, digits(400, 400), "", "", false, 200},
        {"datamatrix 144x144", BARCODE_DATAMATRIX, 0, datamatrix, digits(3100, 3100), "", "", false, 200},
    };
    return all;
}

struct Pool
{
    std::vector<QString> ours;
    std::vector<std::string> zint;
    std::vector<int> zintOption2;
};

Pool makePool(const Row &row)
{
    Pool pool;
    for (int i = 0; i < row.poolSize; ++i) {
        const std::string text = row.makeText();
        pool.ours.push_back(QString::fromStdString(text));
        pool.zint.push_back(row.zintPrefix + text + row.zintSuffix);
        pool.zintOption2.push_back(row.zintOption2ByLength ? (text.size() >= 10 ? 0 : 1) : row.zintOption2);
    }
    return pool;
}

class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // With --benchmark_repetitions the median stands for the row.
            if (run.run_type == Run::RT_Iteration)
                nsPerEncode.try_emplace(run.run_name.str(), run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                nsPerEncode[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nsPerEncode;
};

} // namespace

int main(int argc, char **argv)
{
    const std::vector<Row> all = rows();
    std::vector<Pool> pools;
    for (const Row &row : all)
        pools.push_back(makePool(row));

    for (std::size_t r = 0; r < all.size(); ++r) {
        const Row &row = all[r];
        const Pool &pool = pools[r];
        // The two sides of a row run one after the other, each over the same texts in the same order.
        benchmark::RegisterBenchmark(("ours/" + row.name).c_str(), [&row, &pool](benchmark::State &state) {
            std::size_t i = 0;
            for (auto _ : state) {
                row.ours(pool.ours[i]);
                i = i + 1 == pool.ours.size() ? 0 : i + 1;
            }
        })->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("zint/" + row.name).c_str(), [&row, &pool](benchmark::State &state) {
            zint_symbol *symbol = ZBarcode_Create();
            std::size_t i = 0;
            for (auto _ : state) {
                ZBarcode_Clear(symbol);
                symbol->symbology = row.zintSymbology;
                symbol->option_2 = pool.zintOption2[i];
                const std::string &text = pool.zint[i];
                if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(text.data()), int(text.size()))
                    >= ZINT_ERROR) {
                    state.SkipWithError(symbol->errtxt);
                    break;
                }
                benchmark::DoNotOptimize(symbol->encoded_data);
                i = i + 1 == pool.zint.size() ? 0 : i + 1;
            }
            ZBarcode_Delete(symbol);
        })->Unit(benchmark::kNanosecond);
    }

    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-32s %14s %14s %14s\n", "row", "ours ns/encode", "zint ns/encode", "speed vs zint");
    for (const Row &row : all) {
        const auto ours = reporter.nsPerEncode.find("ours/" + row.name);
        const auto zint = reporter.nsPerEncode.find("zint/" + row.name);
        if (ours == reporter.nsPerEncode.end() || zint == reporter.nsPerEncode.end())
            continue;
        std::printf("%-32s %14.0f %14.0f %13.2fx\n", row.name.c_str(), ours->second, zint->second,
                    zint->second / ours->second);
    }
    return 0;
}
