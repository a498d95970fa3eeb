#pragma once
// Where and how a step is completed, and where the completed step leads: the rule that the
// candidate's judges apply and that the demonstration performs. Besides the action code's own rule
// a step is completed by a left press on the second target (when its JumpChar is "0"), a release
// over the second target or the main target (when its JumpChar is not "0"), a click on a shown
// overlay picture (by the picture's JumpChar) and a key: a key code, a key alternative, or the
// shortcut of one of its menu paths.
#include <QString>
#include <optional>
#include <vector>

#include "steps/key_tables.h"
#include "steps/step.h"

namespace steps {

// The shortcut of a menu item ("A208": menu id and first-level row), or nothing.
const desktop::Shortcut* shortcutOf(const QString& item);

// The record names a second target (auxRect's Width and Height not all "0").
bool secondTargetShown(const Step& s);
// Overlay slot k (1-6) shows a picture: its code is neither "000000" nor missing.
bool pictureShown(const Step& s, int k);
// Whether the targets take the pointer: a picture drag (a code 8000-8099) shrinks both to 1 x 1
// twip so that the dragged picture gets it, and no release or press on them can complete the step.
bool targetsTakePointer(const Step& s);
// The main target can be pointed at: the step takes the pointer on its targets, mainRect is not all
// "0", and its Width and Height are numbers above 0 (a target of height 0 is parked 1 x 1 twip).
bool mainTargetShown(const Step& s);
// The second target can be pointed at: it is shown and the step takes the pointer on its targets.
bool secondTargetReachable(const Step& s);

// ---- What a keyboard and a mouse give

// A key as the judges receive it: the virtual-key code and the Shift bits (1 Shift, 2 Ctrl, 4 Alt).
struct KeyStroke {
    int keyCode = 0;
    int shift = 0;
    bool operator==(const KeyStroke&) const = default;
};
// The Shift bits a key or a click can be held with: 0-7.
constexpr int MaxShift = 7;
// The virtual-key codes that a key of the keyboard gives: letters, digits, the number pad,
// F1-F24, the editing, cursor and lock keys, the modifiers and the punctuation keys of the US layout.
bool keyboardHas(int virtualKey);
// Where a key code "6skk" stands: it names its key by its place (kk 12 and 13 are F1 and F2 except
// in key alternative 2; in key alternatives 1 and 3 any kk up to 20 is an F-key, kk + 100).
enum class KeyAt { ActionCode, Alternative1Or3, Alternative2 };
// The key that key code `code` names where it stands, with Shift state s; nothing for a number that
// is no key code, a Shift state no keyboard holds (8, 9) or a key code no key gives ("6001").
std::optional<KeyStroke> keyOf(int code, KeyAt at);
// The button (1 left, 2 right, 4 middle) and Shift state of a click with keys "9sbb"; nothing for
// another kind of code, a button no mouse has or a Shift state no keyboard holds.
struct PointerClick {
    int button = 0;
    int shift = 0;
};
std::optional<PointerClick> hintClick(const QString& code);

// A left press on the second target completes the step and advances by one: its JumpChar is "0",
// the code is not "0028" and neither paneCode nor winCode is "EE".
bool secondTargetPressAdvances(const Step& s);
// Whether a release over the main target jumps by its JumpChar (not "0"). Codes with a release of
// their own there never take this jump: the clicks "0001" and "0002" (whose first release must not
// jump), right clicks, pop-up picks, clicks with keys, the terminal record and typed answers
// confirmed by a click. Every other code does ("0000", "0004", "0030", "0029" ...).
bool mainReleaseJumps(const Step& s);
// The jump of a click on overlay picture k, or an empty text when the click does nothing (its
// JumpChar is "0", or the slot has none).
QString pictureJump(const Step& s, int k);

// The typed-text rule of a code "0020"-"0028": which field takes the answer, when the field is
// judged and how, and what confirms a typed answer. "0029" has none: nothing judges it.
struct TypedText {
    enum class Field { Edit, Second, Third }; // Text1; Text2 over it ("0021"); Text3 over it ("0027")
    enum class Compare {
        Folded,     // outer blanks removed, letter case ignored, against either accepted answer
        CaseKept,   // outer blanks removed, letter case kept, against either accepted answer
        WholeEntry, // outer blanks removed, letter case kept, against the whole entry, "|" included
    };
    // How the demonstration confirms the typed answer: nothing (the typing completes it), Enter,
    // a click on the main target; a selection step types nothing at all.
    enum class Shown { Typed, Enter, Click, Selection };
    Field field = Field::Edit;
    bool onChange = false; // every change of the field is judged, with `compare`
    Compare compare = Compare::Folded;
    bool enter = false;         // Enter in the edit field with an accepted answer
    bool click = false;         // a left release on the main target with an accepted answer
    bool secondRelease = false; // a release on the second target with an accepted answer
    bool selection = false;     // the text selected with the mouse equals the hint's entry
    Shown shown = Shown::Typed;
};
std::optional<TypedText> typedText(const QString& code);
// The text a typed-text step is completed with, from its answer entry: the whole entry where the
// rule compares the whole entry, otherwise the first accepted answer (the entry up to its first "|").
QString typedAnswer(const TypedText& rule, const QString& entry);

// The drag of Image5 by the number of its code (8001-8004, 8006-8009): along which axes the picture
// moves and on which side of the drop point its Left and Top must end (-1: at or before it, +1: at
// or after it, 0: the axis does not move). Nothing for another number: no drag.
struct PictureDrag {
    int x = 0, y = 0;
};
std::optional<PictureDrag> pictureDrag(int code);
// Whether a picture let go of with its Left and Top at (left, top) is accepted at the drop point
// (tx, ty), all in form twips.
bool pictureDropAccepted(const PictureDrag& drag, double left, double top, double tx, double ty);

// Where the candidate makes a menu pick: a left release on the hot-spot (or, for targetC only, on
// the object picture), a double click on either, or a click on a row of the first, second or third
// drop-down level.
enum class MenuAt { HotSpot, Object, DoubleClick, Level1, Level2, Level3 };
// A menu pick that completes the step: where it is made, and its menu id, rows (0 below its level)
// and jump.
struct MenuTarget {
    MenuAt at = MenuAt::HotSpot;
    MenuPath path;
};
// The menu picks that complete the step, in the order the candidate's menus judge them: targetC,
// targetA, targetB. A path ("H", a whole ten-character code) whose characters 4-7 are "0000" ends at
// its hot-spot (at targetC on the object picture too); one whose characters 6-7 are "00" at a
// first-level row; one whose characters 8-9 are "00" at a second-level row, and any other at a
// third-level row. A double-click target ("S", characters 4-7 "0000") at targetA; the MenuPick's row
// at targetB (jump "0"). Row fields are read by their number, and a pick that names row 0 is none.
// Whether the drop-down that holds the row opens is the menus' own (their tables and pictures).
std::vector<MenuTarget> acceptedMenus(const Step& s);
// The jump of the first accepted menu pick made at `at` in menu `menuId` on rows row1-row3 (those
// below the level not read), or nothing when the pick completes nothing.
std::optional<QString> menuPickJump(const Step& s, MenuAt at, const QString& menuId, int row1 = 0,
                                    int row2 = 0, int row3 = 0);

// Everything a step accepts, read once from its record: the candidate's key, click and menu judges
// ask it (acceptsKey, hintClick, menuPickJump), and the demonstration plays only what it lists
// (ways, completion).
// `action` tells whether the step's action code can be carried out at all on the candidate's
// desktop: a code with a rule of its own whose targets the step shows. Not: a code without a rule
// ("0000", "8000", "8005", "0029"), a click with keys or a button no mouse has ("9003", "9801"), a
// key no keyboard gives ("6801", "6001"), a pop-up code whose list digit names no list ("6000"), a
// click, band or drag on a main target that is not shown, a band or drag without a second target
// or with a Shift state no keyboard holds, a drag whose pointer never changes from the default
// ("S" and 00), a picture drag whose picture (slot 5) is hidden, a menu step without a menu pick
// the candidate's menus accept, a click on the target that only jumps ("0004") with the JumpChar
// "0".
struct Acceptance {
    bool action = false;               // the action code's own rule can be carried out
    bool mainTarget = false;           // mainTargetShown
    bool secondTarget = false;         // secondTargetReachable
    std::vector<KeyStroke> keys;       // the action code, the key alternatives, menu shortcuts
    std::optional<PointerClick> click; // a click with keys: its button and Shift state
    std::vector<MenuTarget> menus;     // the menu picks that complete it (acceptedMenus)
};
Acceptance acceptance(const Step& s);
// Whether this key completes the step (by its action code, a key alternative or a shortcut).
bool acceptsKey(const Step& s, const KeyStroke& key);
// The menu path that the demonstration plays for a menu step: the first of acceptedMenus(s).
// Nothing when the candidate's menus accept none.
std::optional<MenuPath> acceptedMenuPath(const Step& s);

// How a step is completed.
enum class Way {
    Action,        // by its action code's own rule (a click, typing, a menu, a drag, a pause ...)
    Key,           // a key without a pointer action: a key code, a key alternative, a shortcut
    SecondPress,   // a left press on the second target
    SecondRelease, // a release over the second target, which jumps by its JumpChar
    Picture,       // a click on a shown overlay picture, which jumps by its JumpChar
    MainRelease,   // a release over the main target, which jumps by its JumpChar
    Nothing,       // no action completes it
};
struct Completion {
    Way way = Way::Nothing;
    int slot = 0;                       // Picture: the overlay slot, 1-6
    QString jump = QStringLiteral("0"); // "0": the next step; otherwise the jump character
};

// Every way the step can be completed: its action code's own rule where the candidate can carry it
// out, then the pointer's ways in the order second-target press, pictures 1-6, main-target release,
// second-target release (the targets' ways only where they take the pointer), then a key (any of
// acceptance(s).keys). Empty: no action of the candidate completes the step.
std::vector<Completion> ways(const Step& s);
// The way step number `step` (1-based) is completed, one of ways(s): the action code's own rule
// where it is one, with the jump that rule follows (mainRect's JumpChar for clicks, double and right
// clicks and clicks with keys; column 102 for drags; the menu path's for a menu step). Otherwise
// the first way that leads past `step` (one that leads back would play a question's steps again
// and again), or the first of all when none does. Nothing: no action of the candidate completes it.
Completion completion(const Step& s, int step);
// The step that completing step `step` this way shows next: the next one, or where the jump leads.
int leadsTo(const Completion& c, int step);

} // namespace steps
