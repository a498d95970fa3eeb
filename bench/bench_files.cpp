// How fast the file readers and the settings store give up or go on where a test only checks that
// they do: a bank, progress or settings file of 2 GB read (it fails as soon as its first 16 MB and
// one byte have arrived), and a settings change with a stale lock in the lock's place (taken over,
// no wait).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/files.h"
#include "platform/services.h"

namespace {

void BM_ReadFileFarBeyondTheLimit(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("288893.rar"));
    {
        QFile f(huge);
        if (!f.open(QIODevice::WriteOnly) || f.write("TTFF\r\n") != 6 || !f.resize(qint64(2) << 30)) {
            state.SkipWithError("no sparse file here");
            return;
        }
    }
    for (auto _ : state) {
        const platform::FileRead r = platform::readRegularFile(huge);
        if (r.status != platform::FileReadStatus::Failed) state.SkipWithError("the file was read");
    }
}
BENCHMARK(BM_ReadFileFarBeyondTheLimit)->Unit(benchmark::kMillisecond);

// 0: a lock file of garbage; 1: a folder in the lock's place.
void BM_SettingsChangeWithAStaleLock(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    const QString lock = file + QStringLiteral(".lock");
    platform::FileSettingsStore store(file);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0) {
            QFile f(lock);
            if (!f.open(QIODevice::WriteOnly) || f.write("garbage") != 7) state.SkipWithError("no lock file");
        } else {
            QDir().mkpath(lock);
        }
        state.ResumeTiming();
        if (!store.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"),
                         QString::number(++n)))
            state.SkipWithError("the change failed");
    }
}
BENCHMARK(BM_SettingsChangeWithAStaleLock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
