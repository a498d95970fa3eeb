#pragma once
// Turns the module's tables into the question bank's files: step records, question lists, the
// answer texts, the set table and the pictures.
#include "sample/model.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace sample {

struct PictureFile {
    QString name; // file name without folder, e.g. "P00012.rar"
    QByteArray bytes;
};

struct BankFiles {
    QList<QStringList> unitSteps; // step file of unit u (bank file 20 + u)
    QList<QStringList> unitLists; // question list of unit u (bank file 70 + u)
    QStringList answerTexts;      // bank file 90
    QStringList setTable;         // bank file 91
    QList<PictureFile> pictures;  // the step pictures and illustrations
};

// Builds the bank; nothing, with the reason in *error, when the tables have a fault (a picture or
// item that does not exist, a target under the question panel, a question without its terminal
// step, a jump out of its question ...).
std::optional<BankFiles> buildBank(const ModuleDef& module, QString* error);

// The hot-spot a step record's target code names ("H" a click, "S" a double click, in targetC or
// targetA), on the screen in pixels: the item the candidate must reach. Nothing for another step,
// and for the whole desktop.
std::optional<QRect> hotSpotOnScreen(const QString& record);

// A desktop picture's file in the desktop pictures' folder, named as the desktops look it up (the
// name and ".rar"; an empty name for a name that is no code, which cannot be written).
PictureFile deskPictureFile(const QString& name, const QImage& image);

// A picture file's bytes: JPEG for large pictures, BMP for small ones (the bank's loader reads both).
QByteArray encodePicture(const QImage& image);

} // namespace sample
