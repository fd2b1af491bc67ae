// Encode speed of this terminal's barcode encoders against zint's library on the same inputs, one row per input.
// Prints Google Benchmark's own lines, then a table of ns per encode for both and the ratio (ours / zint).

#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Code39.h"
#include "utils/barcodes/Datamatrix.h"
#include "utils/barcodes/EAN.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Row
{
    std::string name;
    int zintSymbology;
    std::string input;
    std::function<void(const QString &)> ours;
};

// Digits keep zint's Data Matrix in ASCII encodation, so both sides build the same symbol sizes.
std::vector<Row> rows()
{
    return {
        {"code128 ticket id (12 digits)", BARCODE_CODE128, "123456789012",
         [](const QString &t) { benchmark::DoNotOptimize(Code128::getDigit(t)); }},
        {"code128 40 mixed characters", BARCODE_CODE128, "Ticket 2027-01-01 No. 000123456789 ABCD/x",
         [](const QString &t) { benchmark::DoNotOptimize(Code128::getDigit(t)); }},
        {"code39 20 characters", BARCODE_CODE39, "TRELWICK-2027 01 A/B",
         [](const QString &t) { benchmark::DoNotOptimize(Code39::getDigit(t)); }},
        {"ean13", BARCODE_EANX, "590123412345",
         [](const QString &t) { benchmark::DoNotOptimize(EAN::getDigit(t, QStringLiteral("ean13"))); }},
        {"datamatrix 10x10", BARCODE_DATAMATRIX, "123456",
         [](const QString &t) { benchmark::DoNotOptimize(Datamatrix::getDigit(t, false)); }},
        {"datamatrix 52x52", BARCODE_DATAMATRIX, std::string(400, '7'),
         [](const QString &t) { benchmark::DoNotOptimize(Datamatrix::getDigit(t, false)); }},
        {"datamatrix 144x144", BARCODE_DATAMATRIX, std::string(3100, '3'),
         [](const QString &t) { benchmark::DoNotOptimize(Datamatrix::getDigit(t, false)); }},
    };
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
    for (const Row &row : all) {
        benchmark::RegisterBenchmark(("ours/" + row.name).c_str(), [row](benchmark::State &state) {
            const QString text = QString::fromStdString(row.input);
            for (auto _ : state)
                row.ours(text);
        })->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("zint/" + row.name).c_str(), [row](benchmark::State &state) {
            zint_symbol *symbol = ZBarcode_Create();
            symbol->symbology = row.zintSymbology;
            const auto *data = reinterpret_cast<const unsigned char *>(row.input.data());
            for (auto _ : state) {
                ZBarcode_Clear(symbol);
                if (ZBarcode_Encode(symbol, data, int(row.input.size())) >= ZINT_ERROR) {
                    state.SkipWithError(symbol->errtxt);
                    break;
                }
                benchmark::DoNotOptimize(symbol->encoded_data);
            }
            ZBarcode_Delete(symbol);
        })->Unit(benchmark::kNanosecond);
    }

    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-32s %14s %14s %8s\n", "row", "ours ns/encode", "zint ns/encode", "ratio");
    for (const Row &row : all) {
        const auto ours = reporter.nsPerEncode.find("ours/" + row.name);
        const auto zint = reporter.nsPerEncode.find("zint/" + row.name);
        if (ours == reporter.nsPerEncode.end() || zint == reporter.nsPerEncode.end())
            continue;
        std::printf("%-32s %14.0f %14.0f %8.3f\n", row.name.c_str(), ours->second, zint->second,
                    ours->second / zint->second);
    }
    return 0;
}
