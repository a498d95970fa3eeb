// The real keyboard service: the readers of setxkbmap's, fcitx5's and IBus's answers, the choice of
// source and the switching, against stand-ins for the programs, the X display and the bus.
#include "platform/keyboard_layouts.h"
#include "support/script.h"

#include <QElapsedTimer>
#include <QMap>
#include <gtest/gtest.h>

#ifdef BRANNOCK_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#endif

using namespace platform;
using namespace platform::keyboard;

namespace {

// ---------------------------------------------------------------------------------------------
// Readers

TEST(KeyboardReaders, XkbQueryGivesOneLayoutPerGroup)
{
    // Each case pairs a raw setxkbmap -query output with the ids expected from it. Variants pair
    // with layouts by position, so "us,de" with ",nodeadkeys" gives "us" and "de(nodeadkeys)". An
    // empty variant leaves the plain id. An empty layout between commas is dropped. CRLF line ends
    // are read like LF. An output without layouts, an error text or nothing at all gives an empty
    // list.
    const struct {
        const char* output;
        QStringList layouts;
    } cases[] = {
        {"rules:      evdev\nmodel:      pc105\nlayout:     us,cn\nvariant:    ,\n", {"us", "cn"}},
        {"layout: de\n", {"de"}},
        {"layout:     us,de\nvariant:    ,nodeadkeys\n", {"us", "de(nodeadkeys)"}},
        {"layout: us,de\r\nvariant: intl,\r\n", {"us(intl)", "de"}},
        {"layout:     us,,de\n", {"us", "de"}},
        {"model: pc105\nlayout:\n", {}},
        {"Cannot open display \"default display\"\n", {}},
        {"", {}},
    };
    // Streaming the raw output into the expectation names the failing case in the test log.
    for (const auto& c : cases)
        EXPECT_EQ(layoutsFromXkbQuery(QString::fromUtf8(c.output)), c.layouts) << c.output;
}

// The expected names show that ids are matched regardless of case, and that a variant is ignored
// whether it is in parentheses or after a dash. An unknown id comes back unchanged, and an empty
// id stays empty.
TEST(KeyboardReaders, ReadableLayoutNames)
{
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"us", "English (US)"},
        {"US", "English (US)"},
        {"de(nodeadkeys)", "German"},
        {"de-nodeadkeys", "German"},
        {"cn", "Chinese"},
        {"zz", "zz"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableLayoutName(QString::fromUtf8(c.id)), QString::fromUtf8(c.name)) << c.id;
}

// Every name goes through both readers, and at most one of them gives a layout. For fcitx5 that is
// "keyboard-" plus the rest as written, dash variant included. For IBus it is
// "xkb:layout:variant:language", turned into "layout(variant)". A prefix with nothing after it, or
// a name of neither scheme, gives an empty layout from both.
TEST(KeyboardReaders, PlainKeyboardsOfTheFrameworks)
{
    const struct {
        const char* name;
        const char* fcitx;
        const char* ibus;
    } cases[] = {
        {"keyboard-us", "us", ""}, {"keyboard-de-nodeadkeys", "de-nodeadkeys", ""},
        {"keyboard-", "", ""},     {"pinyin", "", ""},
        {"xkb:us::eng", "", "us"}, {"xkb:de:nodeadkeys:ger", "", "de(nodeadkeys)"},
        {"xkb::", "", ""},         {"libpinyin", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fcitxKeyboardLayout(QString::fromUtf8(c.name)), QString::fromUtf8(c.fcitx)) << c.name;
        EXPECT_EQ(ibusKeyboardLayout(QString::fromUtf8(c.name)), QString::fromUtf8(c.ibus)) << c.name;
    }
}

// A "language:" line sets the language of the indented engine lines after it. An engine line
// splits at " - " into name and description, and a line without one keeps a null description. The
// error text of an IBus that cannot be reached yields no engines.
TEST(KeyboardReaders, IBusEngineList)
{
    const QString output = QStringLiteral("language: Chinese\n"
                                          "  libpinyin - Intelligent Pinyin\n"
                                          "  rime - 中州韻\n"
                                          "language: English\n"
                                          "  xkb:us::eng - English (US)\n"
                                          "  bare\n");
    const QList<IBusEngine> expected = {
        {QStringLiteral("libpinyin"), QStringLiteral("Intelligent Pinyin"), QStringLiteral("Chinese")},
        {QStringLiteral("rime"), QStringLiteral("中州韻"), QStringLiteral("Chinese")},
        {QStringLiteral("xkb:us::eng"), QStringLiteral("English (US)"), QStringLiteral("English")},
        {QStringLiteral("bare"), QString(), QStringLiteral("English")},
    };
    EXPECT_EQ(ibusEnginesFromList(output), expected);
    EXPECT_TRUE(ibusEnginesFromList(QStringLiteral("Can't connect to IBus.\n")).isEmpty());
}

// Only the preload-engines key is read, so engines-order gives nothing. The typed empty array "@as
// []" gives an empty list. Double-quoted entries may hold an apostrophe, and single- and
// double-quoted entries may be mixed.
TEST(KeyboardReaders, IBusChosenAndCurrentEngines)
{
    const struct {
        const char* config;
        QStringList engines;
    } preload[] = {
        {"SCHEMA: org.freedesktop.ibus.general\n  preload-engines: ['xkb:us::eng', 'libpinyin']\n"
         "  engines-order: @as []\n",
         {"xkb:us::eng", "libpinyin"}},
        {"  preload-engines: @as []\n", {}},
        {"  preload-engines: [\"it's\", 'rime']\n", {"it's", "rime"}},
        {"  engines-order: ['libpinyin']\n", {}},
    };
    for (const auto& c : preload)
        EXPECT_EQ(ibusPreloadEngines(QString::fromUtf8(c.config)), c.engines) << c.config;

    // The output of "ibus engine" counts only when it is a single engine line. The no-engine
    // message, an empty output and two lines all give an empty name.
    const struct {
        const char* output;
        const char* engine;
    } current[] = {
        {"libpinyin\n", "libpinyin"}, {"xkb:us::eng", "xkb:us::eng"}, {"No engine is set.\n", ""}, {"", ""},
        {"libpinyin\nrime\n", ""},
    };
    for (const auto& c : current)
        EXPECT_EQ(ibusCurrentEngine(QString::fromUtf8(c.output)), QString::fromUtf8(c.engine)) << c.output;
}

// ---------------------------------------------------------------------------------------------
// Stand-ins

class FakeRunner final : public CommandRunner {
public:
    // "program arg arg" -> its result; a command not here does not start.
    QMap<QString, std::optional<Result>> answers;
    // Only names listed here are found, so clearing it makes every program count as not installed.
    QStringList installed; // names find() knows, as "/usr/bin/<name>"
    // Every command line asked for, in order, including ones that have no answer.
    QStringList calls;

    // Every call must carry a time-out between 1 and 5000 ms. The key joins program and arguments
    // with spaces, for example "/usr/bin/ibus engine libpinyin". A key not in the map gives
    // std::nullopt through QMap::value. So does a key mapped to std::nullopt. The service treats
    // both like a program that did not start or did not end in time.
    std::optional<Result> run(const QString& program, const QStringList& args, int timeoutMs) override
    {
        EXPECT_GT(timeoutMs, 0);
        EXPECT_LE(timeoutMs, 5000);
        const QString command = (QStringList{program} + args).join(QLatin1Char(' '));
        calls += command;
        return answers.value(command);
    }
    QString find(const QString& name) override
    {
        // The path given back is what later run() calls use, so answers must be keyed with
        // "/usr/bin/" in front.
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }
    // Replaces any earlier answer for the same command line, so a test can change what the system
    // says midway.
    void answer(const QString& command, int exitCode, const QString& output = {})
    {
        answers[command] = Result{exitCode, output};
    }
};

// An empty current means the display does not answer the keyboard extension.
class FakeXkb final : public XkbDisplay {
public:
    std::optional<State> current;
    bool lockWorks = true;
    QList<int> locked;

    std::optional<State> state() override { return current; }
    // Every request is recorded, failed ones too. Only a successful lock moves the active group,
    // so a later state() shows the switch.
    bool lockGroup(int group) override
    {
        locked += group;
        if (!lockWorks || !current) return false;
        current->group = group;
        return true;
    }
};

// With isRunning false or current empty, fcitx5 counts as unable to give a group.
class FakeFcitx final : public FcitxController {
public:
    bool isRunning = true;
    std::optional<FcitxGroup> current;
    QString inputMethod;
    bool setWorks = true;
    QStringList set;

    bool running() override { return isRunning; }
    std::optional<FcitxGroup> group() override { return current; }
    QString currentInputMethod() override { return inputMethod; }
    // Each name asked for is recorded. inputMethod changes only when setWorks is true, so
    // currentInputMethod() shows whether the switch took.
    bool setCurrentInputMethod(const QString& name) override
    {
        set += name;
        if (setWorks) inputMethod = name;
        return setWorks;
    }
};

// A keyboard service over stand-ins that the test keeps pointers to.
struct Machine {
    // The raw pointers stay with the test so the fakes can be changed after sources has been moved
    // into the service. The constructor hands their ownership to sources, so the pointers stay
    // valid only while the service that owns them lives.
    FakeRunner* runner = new FakeRunner;
    FakeXkb* xkb = new FakeXkb;
    FakeFcitx* fcitx = new FakeFcitx;
    Sources sources;

    Machine()
    {
        sources.runner.reset(runner);
        sources.xkb.reset(xkb);
        sources.fcitx.reset(fcitx);
        // As though DISPLAY were set, so setxkbmap may be asked.
        sources.x11 = true;
        // fcitx5 starts stopped so that a test that never calls fcitxGroup reaches the X or IBus
        // sources.
        fcitx->isRunning = false;
    }
    // An X display whose keyboard has these groups, listed by setxkbmap too.
    void xGroups(const QString& layouts, const QStringList& names, int active)
    {
        runner->installed += QStringLiteral("setxkbmap");
        runner->answer(QStringLiteral("/usr/bin/setxkbmap -query"), 0,
                       QStringLiteral("rules: evdev\nmodel: pc105\nlayout: ") + layouts + QLatin1Char('\n'));
        xkb->current = XkbDisplay::State{active, names};
    }
    // ibus-daemon running with engine in use and the chosen engines of its settings.
    void ibus(const QString& engine, const QString& preload)
    {
        runner->installed += QStringLiteral("ibus");
        runner->answer(QStringLiteral("/usr/bin/ibus engine"), 0, engine + QLatin1Char('\n'));
        runner->answer(QStringLiteral("/usr/bin/ibus read-config"), 0,
                       QStringLiteral("SCHEMA: org.freedesktop.ibus.general\n  preload-engines: ") + preload +
                           QStringLiteral("\n  use-global-engine: true\n"));
        runner->answer(QStringLiteral("/usr/bin/ibus list-engine"), 0,
                       QStringLiteral("language: Chinese\n  libpinyin - Intelligent Pinyin\n"
                                      "language: English\n  xkb:us::eng - English (US)\n"
                                      "language: German\n  xkb:de::ger - German\n"));
    }
    // Also sets fcitx5 running. The group's default layout is "us", which items without a layout
    // of their own take.
    void fcitxGroup(const QList<FcitxItem>& items, const QMap<QString, QString>& names)
    {
        fcitx->isRunning = true;
        fcitx->current = FcitxGroup{QStringLiteral("us"), items, names};
    }
};

// One row of what the service offers at an index: the id, the input method's name (empty for a
// plain keyboard) and the readable layout name.
struct Offered {
    QString id, inputMethod, layoutName;
    bool operator==(const Offered&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Offered& o)
{
    return os << '{' << o.id.toStdString() << ", " << o.inputMethod.toStdString() << ", "
              << o.layoutName.toStdString() << '}';
}

// layouts() is asked once, and names are then asked by index, so every index refers to the list
// just fetched.
QList<Offered> offered(KeyboardLayouts& k)
{
    QList<Offered> list;
    const QStringList ids = k.layouts();
    for (int i = 0; i < ids.size(); ++i)
        list += Offered{ids[i], k.inputMethodName(i), k.layoutName(i)};
    return list;
}

// ---------------------------------------------------------------------------------------------
// The X keyboard's groups

TEST(SystemKeyboardLayouts, OffersTheGroupsOfTheXKeyboard)
{
    // Two server groups with group 1 locked, so active() must report 1 before any switch.
    Machine m;
    m.xGroups(QStringLiteral("us,de"), {QStringLiteral("English (US)"), QStringLiteral("German")}, 1);
    SystemKeyboardLayouts k(std::move(m.sources));
    EXPECT_EQ(offered(k), (QList<Offered>{{QStringLiteral("us"), {}, QStringLiteral("English (US)")},
                                          {QStringLiteral("de"), {}, QStringLiteral("German")}}));
    EXPECT_EQ(k.active(), 1);

    // A group is switched by locking it on the display, which the fake records.
    EXPECT_TRUE(k.activate(0));
    EXPECT_EQ(m.xkb->locked, QList<int>{0});
    EXPECT_EQ(k.active(), 0);
    // Indexes outside the list fail without reaching lockGroup, which is why the recorded locks
    // stay {0}.
    for (int outside : {2, -1})
        EXPECT_FALSE(k.activate(outside)) << outside;
    EXPECT_EQ(m.xkb->locked, QList<int>{0});
    // Names asked for an index outside the list come back empty rather than failing.
    EXPECT_EQ(k.inputMethodName(2), QString());
    EXPECT_EQ(k.layoutName(2), QString());

    // A lock the display refuses makes activate fail.
    m.xkb->lockWorks = false;
    EXPECT_FALSE(k.activate(1));
    // With no display state, active() gives -1 instead of a stale index.
    m.xkb->current.reset(); // the display went away
    EXPECT_EQ(k.active(), -1);
}

TEST(SystemKeyboardLayouts, GroupsAreNamedByWhateverTheDisplayGives)
{
    // Each case says whether setxkbmap is installed, what it lists and what names the server
    // gives.
    const struct {
        const char* what;
        bool setxkbmap;
        QString layouts;
        QStringList serverNames;
        QList<Offered> expected;
    } cases[] = {
        {"no setxkbmap: the server's names",
         false,
         {},
         {QStringLiteral("English (US)"), QStringLiteral("Russian")},
         {{QStringLiteral("English (US)"), {}, QStringLiteral("English (US)")},
          {QStringLiteral("Russian"), {}, QStringLiteral("Russian")}}},
        {"no server names: the readable names of the ids",
         true,
         QStringLiteral("us,fr"),
         {},
         {{QStringLiteral("us"), {}, QStringLiteral("English (US)")},
          {QStringLiteral("fr"), {}, QStringLiteral("French")}}},
        {"setxkbmap lists more layouts than the server has groups",
         true,
         QStringLiteral("us,de,fr,it,es"),
         {QStringLiteral("English (US)"), QStringLiteral("German")},
         {{QStringLiteral("us"), {}, QStringLiteral("English (US)")},
          {QStringLiteral("de"), {}, QStringLiteral("German")}}},
    };
    // Each case gets a fresh machine, since its sources are moved into the service.
    for (const auto& c : cases) {
        Machine m;
        m.xGroups(c.layouts, c.serverNames, 0);
        // Without setxkbmap the ids themselves become the server's names, as the first case
        // expects.
        if (!c.setxkbmap) m.runner->installed.clear();
        SystemKeyboardLayouts k(std::move(m.sources));
        EXPECT_EQ(offered(k), c.expected) << c.what;
    }
}

TEST(SystemKeyboardLayouts, WithoutSwitchableSourcesOffersTheCurrentLayoutOnly)
{
    // Each case takes away some sources and gives the id expected to be the one layout offered.
    const struct {
        const char* what;
        bool display;   // the X display answers the keyboard extension
        bool x11;       // DISPLAY is set
        bool setxkbmap; // setxkbmap answers "us,de"
        QString fallback;
        QString id;
    } cases[] = {
        {"display without the keyboard extension", false, true, true, QStringLiteral("cn"),
         QStringLiteral("us")},
        {"no display: setxkbmap is not asked", false, false, true, QStringLiteral("cn"),
         QStringLiteral("cn")},
        {"nothing at all", false, false, false, {}, QStringLiteral("us")},
    };
    // The first case shows that setxkbmap's first layout "us" wins over the fallback "cn" while
    // DISPLAY is set. The second shows that without DISPLAY the fallback "cn" is used and
    // setxkbmap is never run. The third shows that with neither, and an empty fallback, "us" is
    // used.
    for (const auto& c : cases) {
        Machine m;
        m.xGroups(QStringLiteral("us,de"), {QStringLiteral("English (US)"), QStringLiteral("German")}, 1);
        if (!c.display) m.xkb->current.reset();
        if (!c.setxkbmap) m.runner->installed.clear();
        m.sources.x11 = c.x11;
        m.sources.fallbackLayout = c.fallback;
        // The pointer is taken before the move, since m.sources is empty after it.
        FakeRunner* runner = m.runner;
        SystemKeyboardLayouts k(std::move(m.sources));
        const QStringList ids = k.layouts();
        EXPECT_EQ(ids, QStringList{c.id}) << c.what;
        EXPECT_EQ(k.inputMethodName(0), QString()) << c.what;
        EXPECT_EQ(k.layoutName(0), readableLayoutName(c.id)) << c.what;
        // With a single layout, index 0 is active. Activating it succeeds because there is nothing
        // to switch, and any other index fails.
        EXPECT_EQ(k.active(), 0) << c.what;
        EXPECT_TRUE(k.activate(0)) << c.what;
        EXPECT_FALSE(k.activate(1)) << c.what;
        EXPECT_FALSE(k.activate(-1)) << c.what;
        EXPECT_EQ(k.active(), 0) << c.what;
        // setxkbmap must have been run exactly when DISPLAY is set and the program is installed.
        EXPECT_EQ(runner->calls.filter(QStringLiteral("setxkbmap")).isEmpty(), !c.x11 || !c.setxkbmap)
            << c.what;
    }

    // No source at all, as on a machine without libX11, D-Bus or programs.
    SystemKeyboardLayouts bare{Sources{}};
    // Default Sources hold no runner, display or fcitx5 controller, and the service still offers
    // "us".
    EXPECT_EQ(bare.layouts(), QStringList{QStringLiteral("us")});
    EXPECT_TRUE(bare.activate(0));
    EXPECT_FALSE(bare.activate(1));
}

TEST(SystemKeyboardLayouts, ASetxkbmapThatFailsOrHangsCountsAsAbsent)
{
    // Two answers: no result at all, and a non-zero exit whose output names "de". Neither may put
    // "de" in the list, so output from a failed run is not read.
    for (const std::optional<CommandRunner::Result>& answer :
         {std::optional<CommandRunner::Result>(),
          std::optional(CommandRunner::Result{1, QStringLiteral("layout: de\n")})}) {
        Machine m;
        m.xGroups(QStringLiteral("us,de"), {}, 0);
        m.runner->answers[QStringLiteral("/usr/bin/setxkbmap -query")] = answer;
        m.xkb->current.reset();
        SystemKeyboardLayouts k(std::move(m.sources));
        EXPECT_EQ(k.layouts(), QStringList{QStringLiteral("us")});
    }
}

// ---------------------------------------------------------------------------------------------
// fcitx5

TEST(SystemKeyboardLayouts, OffersAndSwitchesTheInputMethodsOfFcitx)
{
    // The X keyboard is set up too, to show that fcitx5's group takes precedence over it.
    Machine m;
    m.xGroups(QStringLiteral("us,de"), {QStringLiteral("English (US)"), QStringLiteral("German")}, 0);
    m.fcitxGroup({{QStringLiteral("keyboard-us"), {}},
                  {QStringLiteral("pinyin"), {}},
                  {QStringLiteral("rime"), QStringLiteral("de")},
                  {QStringLiteral("keyboard-fr"), {}}},
                 {{QStringLiteral("keyboard-us"), QStringLiteral("English (US)")},
                  {QStringLiteral("pinyin"), QStringLiteral("拼音")}});
    // pinyin is current, so active() must give 1.
    m.fcitx->inputMethod = QStringLiteral("pinyin");
    FakeRunner* runner = m.runner;
    SystemKeyboardLayouts k(std::move(m.sources));
    // keyboard- items carry no input method name. Other items are named from the group's names, or
    // by their own name when absent, as for "rime". An item's own layout, as "de" for rime, is
    // used before the group's default "us". keyboard-fr takes its layout from its name and reads
    // as French.
    EXPECT_EQ(offered(k),
              (QList<Offered>{
                  {QStringLiteral("keyboard-us"), {}, QStringLiteral("English (US)")},
                  {QStringLiteral("pinyin"), QStringLiteral("拼音"), QStringLiteral("English (US)")},
                  {QStringLiteral("rime"), QStringLiteral("rime"), QStringLiteral("German")},
                  {QStringLiteral("keyboard-fr"), {}, QStringLiteral("French")},
              }));
    // No program was run, not even setxkbmap.
    EXPECT_TRUE(runner->calls.isEmpty()) << "fcitx5 answered: no other source is asked";
    EXPECT_EQ(k.active(), 1);

    // Switching goes through fcitx5's setCurrentInputMethod, not through an X group lock, as the
    // empty locks confirm.
    EXPECT_TRUE(k.activate(2));
    EXPECT_EQ(m.fcitx->set, QStringList{QStringLiteral("rime")});
    EXPECT_EQ(k.active(), 2);
    // Index 4 is past the four items and is refused without a call.
    EXPECT_FALSE(k.activate(4));
    EXPECT_EQ(m.fcitx->set.size(), 1);
    EXPECT_TRUE(m.xkb->locked.isEmpty());

    // A switch fcitx5 refuses makes activate fail.
    m.fcitx->setWorks = false;
    EXPECT_FALSE(k.activate(0));
    // active() is recomputed from fcitx5's current input method on each call, so an empty or
    // unlisted one gives -1.
    m.fcitx->inputMethod.clear(); // no window of the program has fcitx5's focus
    EXPECT_EQ(k.active(), -1);
    m.fcitx->inputMethod = QStringLiteral("mozc"); // switched to one outside the group
    EXPECT_EQ(k.active(), -1);
}

// fcitx5 learns of the field's focus a moment after the switch: the switch is held until then.
TEST(SystemKeyboardLayouts, AnFcitxSwitchHoldsWhenTheFieldsFocusReachesFcitxLate)
{
    // The service's timers follow this clock, so the test decides when each moment passes.
    testkit::ManualTime clock;
    Machine m;
    m.fcitxGroup({{QStringLiteral("keyboard-us"), {}}, {QStringLiteral("pinyin"), {}}}, {});
    m.fcitx->inputMethod = QStringLiteral("keyboard-us");
    FakeFcitx* fcitx = m.fcitx;
    SystemKeyboardLayouts k(std::move(m.sources));
    // The list is fetched first so index 1 means pinyin.
    k.layouts();

    ASSERT_TRUE(k.activate(1));
    EXPECT_EQ(fcitx->inputMethod, QStringLiteral("pinyin"));
    // 150 ms after the switch, fcitx5 falls back to keyboard-us. By 250 ms the service must have
    // set pinyin again.
    clock.advance(150);
    fcitx->inputMethod = QStringLiteral("keyboard-us"); // the field's own input context takes the focus
    clock.advance(100);
    EXPECT_EQ(fcitx->inputMethod, QStringLiteral("pinyin")) << "switched again for the field";
    // The number of switches is taken here so later ones can be counted.
    const qsizetype switches = fcitx->set.size();
    // While the choice holds for another 500 ms, no further switch is made.
    clock.advance(500);
    EXPECT_EQ(fcitx->set.size(), switches) << "nothing to switch while fcitx5 keeps the choice";

    // After 2750 ms in all, a change by hand is left alone: by then the hold has ended and no
    // timer is left running.
    clock.advance(2000);
    fcitx->inputMethod = QStringLiteral("keyboard-us"); // the candidate switches by hand, later
    clock.advance(1000);
    EXPECT_EQ(fcitx->inputMethod, QStringLiteral("keyboard-us")) << "the hold has ended";
    EXPECT_EQ(clock.clock().runningTimers(), 0);
}

TEST(SystemKeyboardLayouts, AnFcitxWithoutAnswerGivesWayToTheXKeyboard)
{
    // Each case leaves fcitx5 without a usable group: stopped even with a group, no answer, or a
    // group without items.
    const struct {
        const char* what;
        bool running;
        std::optional<FcitxGroup> group;
    } cases[] = {
        {"not running", false, FcitxGroup{QStringLiteral("us"), {{QStringLiteral("pinyin"), {}}}, {}}},
        {"no answer", true, std::nullopt},
        {"an empty group", true, FcitxGroup{}},
    };
    // In every case the list must be the X groups "us" and "de".
    for (const auto& c : cases) {
        Machine m;
        m.xGroups(QStringLiteral("us,de"), {}, 0);
        m.fcitx->isRunning = c.running;
        m.fcitx->current = c.group;
        SystemKeyboardLayouts k(std::move(m.sources));
        EXPECT_EQ(k.layouts(), (QStringList{QStringLiteral("us"), QStringLiteral("de")})) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------
// IBus

TEST(SystemKeyboardLayouts, OffersAndSwitchesTheEnginesOfIBus)
{
    Machine m;
    m.xGroups(QStringLiteral("us,de"), {}, 0);
    // The preload list has 'unknown', which list-engine does not know.
    m.ibus(QStringLiteral("xkb:us::eng"), QStringLiteral("['xkb:us::eng', 'libpinyin', 'unknown']"));
    FakeRunner* runner = m.runner;
    SystemKeyboardLayouts k(std::move(m.sources));
    // xkb: engines carry no input method name and take their layout name from the engine name.
    // libpinyin is named by its description, with its language as the layout name. An engine
    // list-engine does not know is named by its id in both places.
    EXPECT_EQ(
        offered(k),
        (QList<Offered>{
            {QStringLiteral("xkb:us::eng"), {}, QStringLiteral("English (US)")},
            {QStringLiteral("libpinyin"), QStringLiteral("Intelligent Pinyin"), QStringLiteral("Chinese")},
            {QStringLiteral("unknown"), QStringLiteral("unknown"), QStringLiteral("unknown")},
        }));
    // IBus answered, so setxkbmap was never run.
    EXPECT_TRUE(runner->calls.filter(QStringLiteral("setxkbmap")).isEmpty());
    EXPECT_EQ(k.active(), 0);

    // Switched: the engine runs the new one afterwards.
    runner->calls.clear();
    // With a zero exit, the call list shows that the engine in use is not read again after the
    // switch.
    runner->answer(QStringLiteral("/usr/bin/ibus engine libpinyin"), 0);
    EXPECT_TRUE(k.activate(1));
    EXPECT_EQ(runner->calls, QStringList{QStringLiteral("/usr/bin/ibus engine libpinyin")});

    // "ibus engine NAME" fails when only setting the X layout afterwards failed: the engine in
    // use decides.
    const struct {
        // Each case gives the result of "ibus engine libpinyin" and the engine reported
        // afterwards.
        const char* what;
        std::optional<CommandRunner::Result> set;
        QString engineAfter;
        bool switched;
    } cases[] = {
        {"the X layout failed", CommandRunner::Result{1, {}}, QStringLiteral("libpinyin"), true},
        {"the engine was not set", CommandRunner::Result{1, {}}, QStringLiteral("xkb:us::eng"), false},
        {"did not end in time", std::nullopt, QStringLiteral("libpinyin"), false},
    };
    // A non-zero exit is judged by the engine then in use. A switch that did not end in time fails
    // even though libpinyin is reported.
    for (const auto& c : cases) {
        // Assigning the optional keeps a std::nullopt entry in the map, so the set command gives
        // no result.
        runner->answers[QStringLiteral("/usr/bin/ibus engine libpinyin")] = c.set;
        runner->answer(QStringLiteral("/usr/bin/ibus engine"), 0, c.engineAfter + QLatin1Char('\n'));
        EXPECT_EQ(k.activate(1), c.switched) << c.what;
    }
    // When the engine in use cannot be read, active() gives -1.
    runner->answer(QStringLiteral("/usr/bin/ibus engine"), 1, QStringLiteral("No engine is set.\n"));
    EXPECT_EQ(k.active(), -1);
}

TEST(SystemKeyboardLayouts, IBusListsTheEngineInUseAlways)
{
    // Each case gives the preload value and whether read-config answers.
    const struct {
        const char* what;
        bool readConfig;
        QString preload;
        QStringList ids;
    } cases[] = {
        {"in use but not chosen",
         true,
         QStringLiteral("['xkb:us::eng']"),
         {QStringLiteral("xkb:us::eng"), QStringLiteral("libpinyin")}},
        {"nothing chosen", true, QStringLiteral("@as []"), {QStringLiteral("libpinyin")}},
        {"settings unreadable", false, QStringLiteral("['xkb:us::eng']"), {QStringLiteral("libpinyin")}},
    };
    // The engine in use, libpinyin, is appended when the preload list lacks it. With an empty or
    // unreadable preload list it is the only entry. So active() expects index 1, 0 and 0.
    for (const auto& c : cases) {
        Machine m;
        m.ibus(QStringLiteral("libpinyin"), c.preload);
        if (!c.readConfig) m.runner->answers.remove(QStringLiteral("/usr/bin/ibus read-config"));
        SystemKeyboardLayouts k(std::move(m.sources));
        EXPECT_EQ(k.layouts(), c.ids) << c.what;
        EXPECT_EQ(k.active(), c.ids.indexOf(QStringLiteral("libpinyin"))) << c.what;
    }
}

TEST(SystemKeyboardLayouts, AnIBusWithoutDaemonGivesWayToTheXKeyboard)
{
    // A non-zero exit, no result, and a zero exit with empty output all count as no daemon.
    for (const std::optional<CommandRunner::Result>& engine :
         {std::optional(CommandRunner::Result{1, QStringLiteral("No engine is set.\n")}),
          std::optional<CommandRunner::Result>(), std::optional(CommandRunner::Result{0, QString()})}) {
        // In each case the list falls back to the X groups, although read-config and list-engine
        // still answer.
        Machine m;
        m.xGroups(QStringLiteral("us,de"), {}, 0);
        m.ibus(QStringLiteral("libpinyin"), QStringLiteral("['libpinyin']"));
        m.runner->answers[QStringLiteral("/usr/bin/ibus engine")] = engine;
        SystemKeyboardLayouts k(std::move(m.sources));
        EXPECT_EQ(k.layouts(), (QStringList{QStringLiteral("us"), QStringLiteral("de")}));
    }
}

// ---------------------------------------------------------------------------------------------
// The list's life

TEST(SystemKeyboardLayouts, IndexesKeepToTheListLastAskedFor)
{
    Machine m;
    m.xGroups(QStringLiteral("us,de"), {}, 0);
    FakeRunner* runner = m.runner;
    FakeXkb* xkb = m.xkb;
    SystemKeyboardLayouts k(std::move(m.sources));
    ASSERT_EQ(k.layouts().size(), 2);

    // A layout added meanwhile appears only when the list is asked for again.
    runner->answer(QStringLiteral("/usr/bin/setxkbmap -query"), 0, QStringLiteral("layout: fr,us,de\n"));
    // Names and switches use the old two-entry list, so index 2 is refused.
    EXPECT_EQ(k.layoutName(0), QStringLiteral("English (US)"));
    EXPECT_FALSE(k.activate(2));
    // Fetching again gives the new list, after which index 2 locks group 2.
    EXPECT_EQ(k.layouts(), (QStringList{QStringLiteral("fr"), QStringLiteral("us"), QStringLiteral("de")}));
    EXPECT_TRUE(k.activate(2));
    EXPECT_EQ(xkb->locked, QList<int>{2});

    // The other calls ask the system once when no list was asked for.
    Machine fresh;
    fresh.xGroups(QStringLiteral("us,de"), {}, 1);
    SystemKeyboardLayouts unasked(std::move(fresh.sources));
    EXPECT_EQ(unasked.layoutName(1), QStringLiteral("German"));
    EXPECT_EQ(unasked.active(), 1);
}

// ---------------------------------------------------------------------------------------------
// The program runner

TEST(ProcessRunner, RunsTheProgramItselfWithItsArgumentsAsGiven)
{
    // Time enough for a program to start on any machine, however busy: only a hang takes longer.
    constexpr int HangMs = 120000;
    // The real runner, used with ordinary system programs.
    const std::unique_ptr<CommandRunner> runner = processRunner();
    const QString echo = runner->find(QStringLiteral("echo"));
    ASSERT_FALSE(echo.isEmpty());
    // The arguments hold shell syntax. The exact echo output shows they reached the program as
    // given and that no shell expanded them.
    const auto r =
        runner->run(echo, {QStringLiteral("$(id)"), QStringLiteral("a;b"), QStringLiteral("*")}, HangMs);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->exitCode, 0);
    EXPECT_EQ(r->output, QStringLiteral("$(id) a;b *\n"));

    const QString falseProgram = runner->find(QStringLiteral("false"));
    ASSERT_FALSE(falseProgram.isEmpty());
    // A program that runs and fails gives a result with its non-zero exit code, not std::nullopt.
    const auto failed = runner->run(falseProgram, {}, HangMs);
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(failed->exitCode, 0);

    // A program that cannot start gives std::nullopt, and find() gives an empty path for a name
    // not on the path.
    EXPECT_FALSE(runner->run(QStringLiteral("/nonexistent/program"), {}, HangMs).has_value());
    EXPECT_TRUE(runner->find(QStringLiteral("no-such-program-anywhere")).isEmpty());

    const QString sleep = runner->find(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    QElapsedTimer clock;
    clock.start();
    // A program that outlasts its time-out is given up: long before it would have ended.
    EXPECT_FALSE(runner->run(sleep, {QStringLiteral("600")}, 200).has_value());
    EXPECT_LT(clock.elapsed(), HangMs);
}

// ---------------------------------------------------------------------------------------------
// fcitx5's controller over a real D-Bus, against a stand-in controller on a private bus

#ifdef BRANNOCK_HAVE_DBUS

struct GroupItem {
    // Matches the (ss) structure of a group item: name, then layout.
    QString name, layout;
};
struct Available {
    // Seven fields in the order they are marshalled, ending with a boolean.
    QString uniqueName, name, nativeName, icon, label, language;
    bool configurable = false;
};

} // namespace

// The macro specializes a template of the global namespace, so it must stand outside any
// namespace. That is why the anonymous namespace is closed around it.
Q_DECLARE_METATYPE(GroupItem)
Q_DECLARE_METATYPE(Available)

namespace {

// The order of fields here fixes the D-Bus signature and must match the reading operator below.
QDBusArgument& operator<<(QDBusArgument& a, const GroupItem& i)
{
    a.beginStructure();
    a << i.name << i.layout;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, GroupItem& i)
{
    a.beginStructure();
    a >> i.name >> i.layout;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const Available& m)
{
    a.beginStructure();
    a << m.uniqueName << m.name << m.nativeName << m.icon << m.label << m.language << m.configurable;
    a.endStructure();
    return a;
}
// Reads the fields in the same order they are written above.
const QDBusArgument& operator>>(const QDBusArgument& a, Available& m)
{
    a.beginStructure();
    a >> m.uniqueName >> m.name >> m.nativeName >> m.icon >> m.label >> m.language >> m.configurable;
    a.endStructure();
    return a;
}

// The controller of fcitx5 as the bus sees it, answering from its own thread.
class StandInController final : public QDBusVirtualObject {
public:
    // Atomic because the test thread sets it while the controller's thread reads it.
    std::atomic<bool> wrongGroupInfo = false; // answers InputMethodGroupInfo with another signature

    // Empty introspection data is enough, since calls are made by name.
    QString introspect(const QString&) const override { return {}; }
    // Messages of other interfaces return false and are left to the connection. The mutex guards
    // current_, which the test thread reads through current(). Only the group "Default" is known,
    // and any other name gets an error reply. With wrongGroupInfo set, the group's items come as a
    // string list instead of structures. An unknown method also returns false, so no reply is
    // sent.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        if (m.interface() != QLatin1String("org.fcitx.Fcitx.Controller1")) return false;
        const QMutexLocker lock(&mutex_);
        const QString method = m.member();
        QDBusMessage reply;
        if (method == QLatin1String("CurrentInputMethodGroup")) {
            reply = m.createReply(QVariantList{QStringLiteral("Default")});
        } else if (method == QLatin1String("InputMethodGroupInfo")) {
            if (m.arguments().value(0).toString() != QLatin1String("Default"))
                reply =
                    m.createErrorReply(QStringLiteral("org.fcitx.Error"), QStringLiteral("no such group"));
            else if (wrongGroupInfo)
                reply =
                    m.createReply(QVariantList{QStringLiteral("us"), QStringList{QStringLiteral("pinyin")}});
            else
                reply = m.createReply(QVariantList{
                    QStringLiteral("us"), QVariant::fromValue(QList<GroupItem>{
                                              {QStringLiteral("keyboard-us"), {}},
                                              {QStringLiteral("pinyin"), {}},
                                              {QStringLiteral("keyboard-de"), QStringLiteral("de")}})});
        } else if (method == QLatin1String("AvailableInputMethods")) {
            reply = m.createReply(
                QVariantList{QVariant::fromValue(QList<Available>{{QStringLiteral("keyboard-us"),
                                                                   QStringLiteral("English (US)"),
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   QStringLiteral("en"),
                                                                   false},
                                                                  {QStringLiteral("pinyin"),
                                                                   QStringLiteral("拼音"),
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   QStringLiteral("zh_CN"),
                                                                   true}})});
        } else if (method == QLatin1String("CurrentInputMethod")) {
            reply = m.createReply(QVariantList{current_});
        } else if (method == QLatin1String("SetCurrentIM")) {
            current_ = m.arguments().value(0).toString();
            reply = m.createReply();
        } else {
            return false;
        }
        bus.send(reply);
        return true;
    }
    QString current() const
    {
        const QMutexLocker lock(&mutex_);
        return current_;
    }

private:
    // Mutable so the const current() can lock it.
    mutable QMutex mutex_;
    QString current_ = QStringLiteral("keyboard-us");
};

// A message bus of the test's own, with nothing to start on demand.
class PrivateBus {
public:
    PrivateBus()
    {
        // With no dbus-daemon or no temporary directory, address stays empty and the test is
        // skipped.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !dir_.isValid()) return;
        QFile config(dir_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) return;
        // A session bus listening on a socket in the temporary directory, with EXTERNAL
        // authentication and everything allowed. No service directory is named, so no service is
        // started on demand.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" +
                     dir_.path().toUtf8() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        // --nofork keeps the daemon a child process that the destructor can kill, and
        // --print-address=1 writes the bus address on standard output.
        daemon_.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                               QStringLiteral("--config-file=") + config.fileName()});
        if (!daemon_.waitForStarted(120000)) return;
        QElapsedTimer clock;
        clock.start();
        // Polls every 100 ms until the address line arrives, giving up after 120 s.
        while (!daemon_.canReadLine() && clock.elapsed() < 120000) // only against a hang
            daemon_.waitForReadyRead(100);
        // trimmed() drops the newline that ends the line.
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // The daemon is killed and waited for, up to 5 s.
    ~PrivateBus()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address; // empty when no bus could be started

private:
    QTemporaryDir dir_;
    QProcess daemon_;
};

// The stand-in on its own connection, answering in a thread of its own while the service under
// test waits for the answers.
struct StandIn {
    // Declared first so it is destroyed last, after the controller it runs.
    QThread thread;
    StandInController controller;
    QDBusConnection server;
    bool serving = false;

    // The connection gets its own name so the destructor can close exactly it. The controller
    // moves to its thread before registration, so it can answer while the test thread waits in a
    // call. serving is true only when connecting, registering the path and owning the name all
    // succeed. The name is owned last, so it appears only once the path answers.
    explicit StandIn(const QString& address)
        : server(QDBusConnection::connectToBus(address, QStringLiteral("stand-in-fcitx5")))
    {
        controller.moveToThread(&thread);
        thread.start();
        serving = server.isConnected() &&
                  server.registerVirtualObject(QStringLiteral("/controller"), &controller) &&
                  server.registerService(QStringLiteral("org.fcitx.Fcitx5"));
    }
    // The object is unregistered and the connection closed before the thread stops, so no message
    // reaches the controller while it is torn down.
    ~StandIn()
    {
        server.unregisterObject(QStringLiteral("/controller"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-fcitx5"));
        thread.quit();
        thread.wait();
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
};

TEST(FcitxOverDBus, ReadsTheGroupAndSwitchesThroughTheController)
{
    // Each structure and each list of it must be registered before any message carrying them is
    // marshalled.
    qDBusRegisterMetaType<GroupItem>();
    qDBusRegisterMetaType<QList<GroupItem>>();
    qDBusRegisterMetaType<Available>();
    qDBusRegisterMetaType<QList<Available>>();
    PrivateBus bus;
    if (bus.address.isEmpty()) GTEST_SKIP() << "no dbus-daemon on this machine";

    // Made before anyone owns the fcitx5 name, so every call must fail quietly.
    const std::unique_ptr<FcitxController> fcitx = fcitxOnBus(bus.address);
    ASSERT_TRUE(fcitx);
    EXPECT_FALSE(fcitx->running()) << "nobody owns org.fcitx.Fcitx5 yet";
    EXPECT_FALSE(fcitx->group().has_value());
    EXPECT_EQ(fcitx->currentInputMethod(), QString());
    EXPECT_FALSE(fcitx->setCurrentInputMethod(QStringLiteral("pinyin")));

    // The same controller must now see the new owner, so the earlier absence is not remembered.
    StandIn standIn(bus.address);
    ASSERT_TRUE(standIn.serving);
    StandInController& controller = standIn.controller;

    EXPECT_TRUE(fcitx->running());
    const std::optional<FcitxGroup> group = fcitx->group();
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->defaultLayout, QStringLiteral("us"));
    // The third item keeps its own layout "de", and the others have none.
    EXPECT_EQ(group->items, (QList<FcitxItem>{{QStringLiteral("keyboard-us"), {}},
                                              {QStringLiteral("pinyin"), {}},
                                              {QStringLiteral("keyboard-de"), QStringLiteral("de")}}));
    // Names come from AvailableInputMethods.
    EXPECT_EQ(group->names.value(QStringLiteral("pinyin")), QStringLiteral("拼音"));
    EXPECT_EQ(fcitx->currentInputMethod(), QStringLiteral("keyboard-us"));
    EXPECT_TRUE(fcitx->setCurrentInputMethod(QStringLiteral("pinyin")));
    EXPECT_EQ(controller.current(), QStringLiteral("pinyin"));
    EXPECT_EQ(fcitx->currentInputMethod(), QStringLiteral("pinyin"));

    // An answer of another shape is no answer.
    controller.wrongGroupInfo = true;
    EXPECT_FALSE(fcitx->group().has_value());
}

#endif

} // namespace
