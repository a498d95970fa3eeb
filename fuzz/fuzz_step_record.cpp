// One step record: its columns, the numbers read from them, the pop-up codes taken from it and
// what it accepts, for any line at any column. An input is one record (up to its first line end).
#include <QStringDecoder>

#include "common/record.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "steps/completion.h"
#include "steps/smenu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArrayView bytes = fuzz::view(data, size);
    const qsizetype end = bytes.indexOf('\n');
    if (end >= 0) bytes = bytes.first(end);
    if (bytes.size() > 1000) return 0; // a record is about 200 columns
    const std::optional<QString> decoded = common::decodeGbk(bytes);
    const QString rec = decoded ? *decoded : QString::fromLatin1(bytes);
    for (int start = -1; start <= rec.size() + 2; ++start) {
        for (int length : {-1, 0, 1, 2, 3, 4, 5, 6, 10, 300}) {
            const QString f = common::field(rec, start, length);
            fuzz::check(f.size() <= std::max(length, 0), "a field is never longer than asked");
            fuzz::check(common::fieldView(rec, start, length) == f, "view and copy agree");
            fuzz::check(start < 1 || f == rec.mid(start - 1, std::max(length, 0)) || length < 0,
                        "a field is the columns asked for");
            (void)common::fieldNumber(rec, start, length);
        }
    }
    (void)smenu::openingCode(rec);
    (void)smenu::judgingCode(rec);

    // What the step accepts: only keys a keyboard gives, a pointer action only on targets shown,
    // and the demonstration's way one of the ways listed.
    const steps::Step step(rec);
    const steps::Acceptance a = steps::acceptance(step);
    for (const steps::KeyStroke& k : a.keys)
        fuzz::check(steps::keyboardHas(k.keyCode) && k.shift >= 0 && k.shift <= steps::MaxShift,
                    "every key accepted is one a keyboard gives");
    const steps::ActionKind kind = step.kind();
    const bool onMain = kind == steps::ActionKind::Click || kind == steps::ActionKind::DoubleClick ||
                        kind == steps::ActionKind::RightClick || kind == steps::ActionKind::Hint ||
                        kind == steps::ActionKind::PopupPick;
    fuzz::check(!a.action || !onMain || a.mainTarget, "a click needs the main target shown");
    fuzz::check(!a.action || kind != steps::ActionKind::ImageDrag || steps::pictureShown(step, 5),
                "a picture drag needs its picture shown");
    fuzz::check(!a.action || kind != steps::ActionKind::Menu || !a.menus.empty(), "a menu step needs a path");
    const std::vector<steps::Completion> ways = steps::ways(step);
    fuzz::check(a.action == (!ways.empty() && ways.front().way == steps::Way::Action),
                "the action's own rule comes first where it is one");
    for (int at : {1, 2, 9}) {
        const steps::Completion c = steps::completion(step, at);
        bool listed = c.way == steps::Way::Nothing && ways.empty();
        for (const steps::Completion& w : ways)
            listed |= w.way == c.way && w.slot == c.slot && w.jump == c.jump;
        fuzz::check(listed, "the way chosen is one listed");
    }
    return 0;
}
