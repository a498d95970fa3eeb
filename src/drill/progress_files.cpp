/*
 * Reads and writes the candidate's progress files in the ksdata folder: unit progress flags,
 * question states per unit or exam set, each set's wrong-answer codes and the exam history. Every
 * writer reads its file first and passes the read status to rewrite, so a file that exists but
 * could not be read is reported instead of being overwritten. A states line holds each question's
 * state as a number, with no separator between them. The helpers also prune a wrong list by the
 * solved questions and score 2.5 per solved question.
 */
#include "drill/progress_files.h"

#include <QDir>

#include "common/naming.h"
#include "common/numbers.h"
#include "common/question_state.h"
#include "platform/app.h"
#include "platform/files.h"

namespace drill {

namespace {

// Rewrites a progress file read just before (its status says whether it may be overwritten).
Outcome rewrite(const QString& path, common::TextStatus readStatus, const QStringList& lines,
                common::TextEnding ending)
{
    // The folder is made before each write, so a first save also works.
    if (Outcome folder = ensureKsdata(); !folder.ok()) return folder;
    switch (common::rewriteTextFile(path, readStatus, lines, ending)) {
    case common::WriteStatus::Ok:
        return {};
    // The file is left as it was, and the candidate is told it could not be read.
    case common::WriteStatus::Refused:
        return Outcome::fail(unreadableFileText(path) +
                             QStringLiteral("为免丢失其中的记录，本次没有改写它。"));
    case common::WriteStatus::NoSpace:
        return Outcome::fail(diskFullText());
    default:
        return Outcome::fail(unwritableFileText(path));
    }
}

} // namespace

QString ksdataFolder()
{
    return common::ksdataFolder(platform::app::path());
}

QString unitProgressPath()
{
    return common::unitProgressFile(ksdataFolder());
}

QString unitStatesPath(int unit)
{
    return common::unitStatesFile(ksdataFolder(), unit);
}

QString examStatesPath(int set)
{
    return common::examStatesFile(ksdataFolder(), set);
}

QString wrongListPath(int set)
{
    return common::wrongListFile(ksdataFolder(), set);
}

QString examHistoryPath()
{
    return common::examHistoryFile(ksdataFolder());
}

Outcome ensureKsdata()
{
    const QString folder = ksdataFolder();
    if (platform::makeFolders(folder)) return {};
    return Outcome::fail(QStringLiteral("无法建立进度文件夹“%1”。").arg(QDir::toNativeSeparators(folder)));
}

Outcome saveUnitProgress(int unit, const QString& flags, int unitCount)
{
    const QString path = unitProgressPath();
    const common::TextReadResult file = common::readTextFile(path);
    // Only the first UnitProgressRead lines are used, padded with empty ones.
    QStringList entries = file.lines.mid(0, UnitProgressRead);
    while (entries.size() < UnitProgressRead)
        entries << QString();
    // At least unitCount lines are written; a negative count counts as 0.
    int written = std::max(0, unitCount);
    if (unit >= 0 && unit < UnitProgressRead) {
        // A drill of fewer questions than the line holds keeps the flags of the others.
        entries[unit] = flags + entries[unit].mid(flags.size());
        written = std::max(written, unit + 1); // the drill's own line is never cut off
    }
    while (entries.size() < written)
        entries << QString();
    // Lines beyond `written` are dropped. For example, unitCount 5 with unit 7 writes 8 lines.
    return rewrite(path, file.status, entries.mid(0, written), common::TextEnding::ExtraCrLfAtEnd);
}

QString statesLine(const States& states, bool keepSolved)
{
    QString line;
    for (int i = 1; i <= common::DrillVars::MaxQuestions; ++i) {
        // The visited bit is always removed. The solved bit is removed as well unless keepSolved
        // is set.
        int s = states[i] & ~common::TmVisited;
        if (!keepSolved && common::isSolved(s)) s -= common::TmSolved;
        line += QString::number(s);
    }
    return line;
}

void clearVisited(States& states)
{
    // Each odd state loses 1.
    for (int i = 1; i <= common::DrillVars::MaxQuestions; ++i)
        if (states[i] % 2 != 0) states[i] -= 1;
}

States statesFromLine(QStringView line)
{
    States s{};
    // A short line leaves the remaining questions at 0, and any character that is not an ASCII
    // digit (full-width digits included) reads as 0. For example, "31a" gives 3, 1 and 0.
    for (int i = 1; i <= common::DrillVars::MaxQuestions && i <= line.size(); ++i) {
        const QChar c = line[i - 1];
        s[i] = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0' : 0;
    }
    return s;
}

Outcome saveStates(const QString& path, const QString& line)
{
    return rewrite(path, common::readTextFile(path).status, {line}, common::TextEnding::ExtraCrLfAtEnd);
}

StatesRead readStates(const QString& path)
{
    StatesRead r;
    const common::TextReadResult file = common::readTextFile(path);
    r.status = file.status;
    // An empty or failed read gives all-zero states and keeps the status for the caller.
    if (file.ok() && !file.lines.isEmpty()) r.states = statesFromLine(file.lines.first());
    return r;
}

WrongListRead readWrongList(int set)
{
    WrongListRead r;
    const common::TextReadResult file = common::readTextFile(wrongListPath(set));
    r.status = file.status;
    if (file.ok() && !file.lines.isEmpty()) r.line = file.lines.first();
    return r;
}

Outcome saveWrongList(int set, const QString& codes, common::TextEnding ending)
{
    const QString path = wrongListPath(set);
    return rewrite(path, common::readTextFile(path).status, {codes}, ending);
}

QString pruneWrongList(const QString& codes, const States& states)
{
    QString kept;
    // A trailing piece shorter than four characters is dropped. Code i is dropped only when
    // question i is solved, and codes past MaxQuestions are always kept.
    const int n = int(codes.size()) / 4;
    for (int i = 1; i <= n; ++i) {
        const bool solved = i <= common::DrillVars::MaxQuestions && common::isSolved(states[i]);
        if (!solved) kept += codes.mid(4 * (i - 1), 4);
    }
    return kept;
}

double examScore(const States& states)
{
    double score = 0;
    // For example, 40 solved questions give 100.
    for (int i = 1; i <= common::DrillVars::MaxQuestions; ++i)
        if (common::isSolved(states[i])) score += 2.5;
    return score;
}

QString scoreText(double score)
{
    // Up to ten significant digits: 87.5 gives "87.5" and 100 gives "100".
    return QString::number(score, 'g', 10);
}

Outcome recordExamHistory(int set, int setCount, const QString& ksStart, double score, const QDateTime& now)
{
    const QString path = examHistoryPath();
    const common::TextReadResult file = common::readTextFile(path);
    QStringList entries = file.lines;
    // Three lines per set, up to at least `set`. For example, setCount 2 with set 4 gives 15
    // lines.
    const int written = 3 * std::max(setCount, set + 1);
    while (entries.size() < written)
        entries << QString();
    const int timeLine = 3 * set, bestLine = 3 * set + 1; // 0-based: lines 3s + 1 and 3s + 2
    // With ksStart "-1", only the time line is written, with the current time. Otherwise the time
    // line takes ksStart, and the best line changes only to a higher score. The third line of each
    // group is not touched.
    if (ksStart == QLatin1String("-1")) {
        entries[timeLine] = fileTime(now);
    } else {
        entries[timeLine] = ksStart;
        if (common::leadingNumber(entries[bestLine]) < score) entries[bestLine] = scoreText(score);
    }
    // Lines of the old file past `written` are cut off.
    return rewrite(path, file.status, entries.mid(0, written), common::TextEnding::ExtraCrLfAtEnd);
}

} // namespace drill
