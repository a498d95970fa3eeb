/*
 * Turns a drill's question states into panel titles and a list of unfinished questions. A state
 * counts as solved from TmSolved upward, and solvedState lifts an open state by adding TmSolved.
 * Exam files and the review set judge each question by its state; other sets judge it by an "F"
 * mark in tmDone.
 */
#include "common/question_state.h"

#include "common/naming.h"

namespace common {

namespace {

bool byStates(const DrillState& d)
{
    return d.fileBase == ExamFileBase || d.setNo == ReviewSetNo;
}

} // namespace

bool isSolved(int state)
{
    return state >= TmSolved;
}

int solvedState(int state)
{
    // The state is lifted only while it is unsolved, so calling this twice does not add TmSolved a
    // second time.
    return isSolved(state) ? state : state + TmSolved;
}

QString panelTitle(const DrillState& d)
{
    const int q = d.dqTm;
    const QString n = QString::number(q);
    if (d.setNo == ReviewSetNo)
        return QStringLiteral("错题复习  第") + n + QStringLiteral("/") + QString::number(d.tmCount) +
               QStringLiteral("题");
    if (d.fileBase == UnitFileBase) {
        // A question that DrillVars does not hold counts as unfinished, so tmDone is read only for
        // questions it holds.
        const bool open = !DrillVars::holds(q) || d.tmDone[q] == QLatin1String("F");
        return QStringLiteral("第") + QString::number(d.setNo + 1) + QStringLiteral("单元  第") + n +
               QStringLiteral("/") + QString::number(d.tmCount) + QStringLiteral("题") +
               (open ? QStringLiteral("（未完成）") : QStringLiteral("（已完成）"));
    }
    return d.kmName + QStringLiteral("-第") + QString::number(d.setNo + 1) + QStringLiteral("套 第") + n +
           QStringLiteral("题");
}

bool solvingRetitles(const DrillState& d)
{
    return d.fileBase == UnitFileBase || d.setNo == ReviewSetNo;
}

QString unfinishedQuestions(const DrillState& d)
{
    QString s = QStringLiteral("未完成的题目");
    // The scan starts at question 1 and stops at MaxQuestions as well as at tmCount.
    for (int i = 1; i <= d.tmCount && i <= DrillVars::MaxQuestions; ++i) {
        const bool open = byStates(d) ? !isSolved(d.tmState[i]) : d.tmDone[i] == QLatin1String("F");
        if (open) s += QLatin1Char(' ') + QString::number(i);
    }
    return s;
}

} // namespace common
