/*
 * Builds the names of the question-bank files and the candidate's progress files. Each name is a
 * stem, a two-digit number and an extension, added to a folder by joinPath. setDrillPaths reads
 * dataPath, fileBase, setNo and dataExt from the drill state and writes stepPath and tmPath, so
 * those four fields must be set before it is called. pictureFile passes codes taken from data
 * through isSafeCode and returns empty when one is rejected.
 */
#include "common/naming.h"

#include "common/drill_state.h"

#include <QDir>

namespace common {

QString defaultDataExt()
{
    return QStringLiteral(".rar");
}

QString twoDigits(int n)
{
    // Pads with "00" and then keeps the last two characters: 5 gives "005" and then "05"; 123
    // gives "00123" and then "23".
    return (QStringLiteral("00") + QString::number(n)).right(2);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    // Both '/' and the native separator are checked, so a folder that already ends in either one
    // gets no second separator.
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator())) return folder + name;
    return folder + u'/' + name;
}

QString numberedFile(const QString& folder, const QString& stem, int number, const QString& ext)
{
    return joinPath(folder, stem + twoDigits(number) + ext);
}

QString ksdataFolder(const QString& programFolder)
{
    return joinPath(programFolder, QStringLiteral("ksdata"));
}

QString unitProgressFile(const QString& ksdata)
{
    return numberedFile(ksdata, QStringLiteral("2888"), 93, QStringLiteral(".rar"));
}

QString unitStatesFile(const QString& ksdata, int unit)
{
    return numberedFile(ksdata, QStringLiteral("2088"), unit, QStringLiteral(".rar"));
}

QString examStatesFile(const QString& ksdata, int set)
{
    return numberedFile(ksdata, QStringLiteral("2188"), set, QStringLiteral(".rar"));
}

QString wrongListFile(const QString& ksdata, int set)
{
    return numberedFile(ksdata, QStringLiteral("1824"), set, QStringLiteral(".rar"));
}

QString examHistoryFile(const QString& ksdata)
{
    return numberedFile(ksdata, QStringLiteral("2888"), 92, QStringLiteral(".rar"));
}

QString bankFile(const QString& dataPath, int number, const QString& dataExt)
{
    return numberedFile(dataPath, QStringLiteral("2888"), number, dataExt);
}

QString stepPath(const QString& dataPath, int fileBase, int setNo, const QString& dataExt)
{
    return bankFile(dataPath, fileBase + setNo, dataExt);
}

QString tmPath(const QString& dataPath, int fileBase, int setNo, const QString& dataExt)
{
    // The question list lies 50 bank numbers after its step file: fileBase 20 and setNo 3 give 23
    // for the step file and 73 for the list.
    return bankFile(dataPath, fileBase + 50 + setNo, dataExt);
}

QString txtPath(const QString& dataPath, const QString& dataExt)
{
    return bankFile(dataPath, 90, dataExt);
}

void setDrillPaths(DrillState& d)
{
    d.stepPath = stepPath(d.dataPath, d.fileBase, d.setNo, d.dataExt);
    d.tmPath = tmPath(d.dataPath, d.fileBase, d.setNo, d.dataExt);
}

bool isSafeCode(QStringView code)
{
    if (code.isEmpty()) return false;
    for (QChar c : code) {
        const char16_t u = c.unicode();
        // Only ASCII letters and digits pass, so dots, slashes and letters of other scripts are
        // all rejected.
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (!ok) return false;
    }
    return true;
}

QString pictureFile(const QString& dataPath, const QString& code, const QString& dataExt)
{
    // These two codes pass isSafeCode, so they are tested on their own; they never name a file.
    if (code == u"000000" || code == u"888888" || !isSafeCode(code)) return {};
    return joinPath(dataPath, code + dataExt);
}

} // namespace common
