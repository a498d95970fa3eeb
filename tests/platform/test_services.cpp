// The operating-system services: settings store, shell, keyboard layouts, web fetch, and fakes.
#include "platform/files.h"
#include "platform/services.h"
#include "platform/services_fake.h"
#include "support/child.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

using namespace platform;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// GB18030 turns Chinese text into bytes that are not valid UTF-8, which several tests below need.
QByteArray gbk(const QString& text)
{
    QStringEncoder enc("GB18030");
    return enc(text);
}

// Texts that a naive ini file would bend.
QStringList awkwardTexts()
{
    // Each entry stresses one trait: the '=' separator, ';' and '#' comment starters, section
    // brackets, quotes, surrounding and blank-only spaces, the null string, tab, CR and LF, the
    // '%' escape sign, backslashes, a long value, 5000 Chinese characters, a lone surrogate and a
    // character outside the basic plane.
    return {
        QStringLiteral("考试练习系统 模块"),
        QStringLiteral("a=b=c"),
        QStringLiteral("; not a comment"),
        QStringLiteral("# nor this"),
        QStringLiteral("[Section]"),
        QStringLiteral("\"quoted\" and 'single'"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("   "),
        QString(),
        QStringLiteral("tab\there, cr\rlf\nend"),
        QStringLiteral("percent %41 %u0041 %"),
        QStringLiteral("back\\slash\\\\double, trailing\\"),
        QStringLiteral("/home/user/trainer") + QString(72, QLatin1Char('*')),
        QString(5000, QChar(0x4E2D)) + QStringLiteral("end"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
        QStringLiteral("emoji \U0001F600 ok"),
    };
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Settings

TEST(SettingsData, KeepsEveryTextWholeThroughTheFileFormat)
{
    // An in-memory settings image; no file is involved in this test.
    SettingsData data;
    const QStringList texts = awkwardTexts();
    for (int i = 0; i < texts.size(); ++i)
        data.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("Value%1").arg(i), texts[i]);
    // A value name made of format characters, a trailing blank included.
    data.write(QStringLiteral("Software\\Odd"), QStringLiteral("na=me;#[x] "), QStringLiteral("v"));
    data.write(QStringLiteral("Software\\Odd"), QStringLiteral("中文名"), QStringLiteral("值"));
    // A key name with a closing bracket, and an empty value name.
    data.write(QStringLiteral("Software\\Odd]"), QStringLiteral(""), QStringLiteral("default"));

    // parse returns an empty optional for text it refuses, so the ASSERT stops before any
    // dereference.
    const auto back = SettingsData::parse(data.serialize());
    ASSERT_TRUE(back.has_value());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(back->read(QStringLiteral("Software\\Microsoft"), QStringLiteral("Value%1").arg(i)),
                  texts[i])
            << i;
    EXPECT_EQ(back->read(QStringLiteral("Software\\Odd"), QStringLiteral("na=me;#[x] ")),
              QStringLiteral("v"));
    EXPECT_EQ(back->read(QStringLiteral("Software\\Odd"), QStringLiteral("中文名")), QStringLiteral("值"));
    // The value written under "" is read back with a null QString: the two name the same value.
    EXPECT_EQ(back->read(QStringLiteral("Software\\Odd]"), QString()), QStringLiteral("default"));
    // Serialising is deterministic: the parsed copy gives the same bytes back.
    EXPECT_EQ(back->serialize(), data.serialize());
}

TEST(SettingsData, FileIsReadableText)
{
    SettingsData data;
    data.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"),
               QStringLiteral("/opt/考试") + QString(3, QLatin1Char('*')));
    const QString text = QString::fromUtf8(data.serialize());
    // Chinese and '*' are written as they are, not escaped; a key is a bracketed line after a
    // newline, followed by name=value lines ending in LF.
    EXPECT_TRUE(text.contains(QStringLiteral("\n[Software\\Microsoft]\nProPath07=/opt/考试***\n")))
        << text.toStdString();
}

TEST(SettingsData, NamesIgnoreLetterCaseAndKeepTheFirstSpelling)
{
    SettingsData data;
    data.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"), QStringLiteral("one"));
    // Key and value names match without regard to letter case, so this replaces "one".
    data.write(QStringLiteral("SOFTWARE\\microsoft"), QStringLiteral("PROPATH07"), QStringLiteral("two"));
    EXPECT_EQ(data.read(QStringLiteral("software\\MICROSOFT"), QStringLiteral("propath07")),
              QStringLiteral("two"));
    // Only the key's first spelling is kept.
    EXPECT_EQ(data.keys(), QStringList{QStringLiteral("Software\\Microsoft")});
    // The value name also keeps its first spelling in the file, though its value is now "two".
    EXPECT_TRUE(QString::fromUtf8(data.serialize()).contains(QStringLiteral("ProPath07=two")));
}

TEST(SettingsData, KeysExistOnceCreatedOrWhenASubKeyExists)
{
    SettingsData data;
    // The empty path names the root, which always exists.
    EXPECT_TRUE(data.keyExists(QString())); // the root
    EXPECT_FALSE(data.keyExists(QStringLiteral("Software")));
    EXPECT_FALSE(data.read(QStringLiteral("Software"), QStringLiteral("x")).has_value());

    // Writing a value makes the key and every key above it exist.
    data.write(QStringLiteral("Software\\Maker\\Module"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_TRUE(data.keyExists(QStringLiteral("Software")));
    EXPECT_TRUE(data.keyExists(QStringLiteral("software\\maker")));
    EXPECT_TRUE(data.keyExists(QStringLiteral("Software\\Maker\\Module\\")));
    // Matching is by whole path parts, so a prefix of a part is no key.
    EXPECT_FALSE(data.keyExists(QStringLiteral("Software\\Mak")));
    EXPECT_FALSE(data.keyExists(QStringLiteral("Software\\Maker\\Module\\Sub")));
    EXPECT_FALSE(data.read(QStringLiteral("Software\\Maker\\Module"), QStringLiteral("y")).has_value());

    // A key with no values, made by createKey alone, still exists after a round trip through the
    // file text.
    data.createKey(QStringLiteral("Software\\Empty"));
    EXPECT_TRUE(data.keyExists(QStringLiteral("Software\\Empty")));
    const auto back = SettingsData::parse(data.serialize());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->keyExists(QStringLiteral("Software\\Empty")));

    EXPECT_EQ(SettingsData::normalizeKeyPath(QStringLiteral("\\a\\\\b\\")), QStringLiteral("a\\b"));
}

TEST(SettingsData, ParseRefusesWhatIsNotItsFormat)
{
    // Empty input is a valid, empty image.
    EXPECT_TRUE(SettingsData::parse(QByteArray()).has_value());
    EXPECT_TRUE(SettingsData::parse("; comment only\r\n\r\n[K]\r\nv=1\r\n").has_value()); // CR LF is read too
    EXPECT_EQ(SettingsData::parse("[K]\r\nv=1\r\n")->read(QStringLiteral("K"), QStringLiteral("v")),
              QStringLiteral("1"));
    EXPECT_FALSE(SettingsData::parse("v=1\n").has_value());             // a value before any key
    EXPECT_FALSE(SettingsData::parse("[K]\njust words\n").has_value()); // neither key nor value
    EXPECT_FALSE(SettingsData::parse("[K]\nv=%G1\n").has_value());      // a broken escape
    EXPECT_FALSE(SettingsData::parse("[K]\nv=%4\n").has_value());
    EXPECT_FALSE(
        SettingsData::parse("[K]\nv=" + gbk(QStringLiteral("中文")) + "\n").has_value()); // not UTF-8
}

TEST(FileSettingsStore, RoundTripInAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folders above the file do not exist yet.
    const QString file = dir.filePath(QStringLiteral("family/sub/registry.ini"));
    FileSettingsStore store(file);
    EXPECT_EQ(store.fileName(), file);

    // Before any write: no value, no key and no file, so reading never creates the file.
    EXPECT_FALSE(store.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")).has_value());
    EXPECT_FALSE(store.keyExists(QStringLiteral("Software\\Microsoft")));
    EXPECT_FALSE(QFileInfo::exists(file));

    const QStringList texts = awkwardTexts();
    for (int i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(
            store.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("V%1").arg(i), texts[i]));
    EXPECT_TRUE(QFileInfo::exists(file)); // its folders made as needed
    EXPECT_TRUE(store.keyExists(QStringLiteral("Software\\Microsoft")));
    // createKey alone also makes its parent keys exist.
    EXPECT_TRUE(store.createKey(QStringLiteral("Software\\Brannock\\Empty")));
    EXPECT_TRUE(store.keyExists(QStringLiteral("Software\\Brannock")));

    FileSettingsStore again(file); // as the next start of the program would
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(again.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("V%1").arg(i)), texts[i])
            << i;
    EXPECT_TRUE(again.keyExists(QStringLiteral("Software\\Brannock\\Empty")));
}

TEST(FileSettingsStore, TwoStoresOnOneFileSeeEachOthersWrites)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    // Two independent stores on one file, as two programs sharing it would hold.
    FileSettingsStore brannock(file);
    FileSettingsStore sibling(file);

    ASSERT_TRUE(brannock.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"),
                               QStringLiteral("/opt/word")));
    // A read sees a write made through the other store, so reads go to the file rather than to a
    // copy held since construction.
    EXPECT_EQ(sibling.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")),
              QStringLiteral("/opt/word"));
    ASSERT_TRUE(sibling.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath12"),
                              QStringLiteral("/opt/excel")));
    // This write comes after the sibling's; each write must start from the file as it now is, or
    // one of the three values would be lost.
    ASSERT_TRUE(brannock.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProName07"),
                               QStringLiteral("brannock")));
    // Neither write lost the other's value.
    for (FileSettingsStore* s : {&brannock, &sibling}) {
        EXPECT_EQ(s->read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")),
                  QStringLiteral("/opt/word"));
        EXPECT_EQ(s->read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath12")),
                  QStringLiteral("/opt/excel"));
        EXPECT_EQ(s->read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProName07")),
                  QStringLiteral("brannock"));
    }
    // The result is not checked: only the read through the other store matters here.
    sibling.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"),
                  QStringLiteral("/opt/moved"));
    EXPECT_EQ(brannock.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")),
              QStringLiteral("/opt/moved"));
}

TEST(FileSettingsStore, AFileThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    // A folder stands where the file should be.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside"))); // a folder where the file should be
    FileSettingsStore store(file);
    EXPECT_FALSE(store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("1")));
    EXPECT_FALSE(store.createKey(QStringLiteral("K")));
    EXPECT_FALSE(store.read(QStringLiteral("K"), QStringLiteral("v")).has_value());
    // The folder and its contents are untouched.
    EXPECT_TRUE(QFileInfo(file + QStringLiteral("/inside")).isDir());
}

TEST(FileSettingsStore, AFullDiskKeepsTheOldFileAndAPipeReadsAsNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    FileSettingsStore store(file);
    ASSERT_TRUE(
        store.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProName07"), QStringLiteral("a")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file's bytes before the write that must fail.
    const QByteArray before = f.readAll();
    f.close();
    // 0: the write failed; 1: it said it succeeded.
    EXPECT_EQ(testkit::onAFullDisk([&] {
                  // A 200-character value replacing "a" grows the file, so the write needs new
                  // room on the disk.
                  return store.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProName07"),
                                     QString(200, u'b'))
                             ? 1
                             : 0;
              }),
              0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failed write leaves the old bytes whole rather than a cut-off file.
    EXPECT_EQ(f.readAll(), before);
    f.close();
    // The store still reads the old value.
    EXPECT_EQ(store.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProName07")),
              QStringLiteral("a"));

    // A named pipe in the file's place holds no values and never makes a read wait.
    const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
    // mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Run in a child with a limit, so a read that blocked opening the pipe would end the child
    // rather than the test run; 0 means neither call saw anything.
    EXPECT_EQ(testkit::inChild(
                  [&] {
                      FileSettingsStore piped(pipe);
                      return piped.read(QStringLiteral("K"), QStringLiteral("v")) ||
                                     piped.keyExists(QStringLiteral("K"))
                                 ? 1
                                 : 0;
                  },
                  5),
              0);
}

// A settings file far larger than any real one is unreadable at once and never overwritten; a
// named pipe in its place (or a link to one) is no file to read and no file to replace.
TEST(FileSettingsStore, AHugeFileOrAPipeIsLeftAsItIs)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("registry.ini"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.write("[K]\nv=1\n") > 0);
        // 2 << 30 is 2147483648 bytes, far more than any settings file; only the first eight bytes
        // hold data.
        ASSERT_TRUE(f.resize(qint64(2) << 30)); // sparse: no room taken on the disk
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linked = dir.filePath(QStringLiteral("linked.ini"));
    // A symbolic link to the pipe, so the store meets the pipe under an ordinary file name.
    ASSERT_TRUE(QFile::link(fifo, linked));
    // In a child with a time and memory limit: reading the 2 GB whole would stall or exhaust it.
    EXPECT_EQ(testkit::inChild(
                  [&] {
                      // Each bit marks one misbehaving call: 1 a read of the huge file gave a
                      // value, 2 a write to it succeeded, 4 a write through the link succeeded.
                      int faults = 0;
                      FileSettingsStore store(huge);
                      if (store.read(QStringLiteral("K"), QStringLiteral("v"))) faults |= 1;
                      if (store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("2")))
                          faults |= 2;
                      FileSettingsStore piped(linked);
                      if (piped.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("2")))
                          faults |= 4;
                      return faults;
                  },
                  3, [] { testkit::limitMemory(); }),
              0);
    // The huge file keeps its size, so no write replaced it.
    EXPECT_EQ(QFileInfo(huge).size(), qint64(2) << 30);
    // The link is still a link and its target still a pipe: neither was replaced by a regular
    // file.
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

namespace {

QByteArray utf16(const QString& text, bool littleEndian)
{
    // Bytes with no byte-order mark; the cases below add the mark themselves.
    QStringEncoder enc(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return enc(text);
}

} // namespace

// A line out of the format once made every later write fail, so the install values were never
// recorded for the sibling modules; then a write dropped every line it could not read, another
// program's included. Now a write changes only its own lines.
TEST(FileSettingsStore, ADamagedFileKeepsWhatCanBeReadAndEveryLineAWriteDoesNotChange)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    // Ten lines: some out of the format (a value before any key, a line of words, a broken escape,
    // a key with a broken escape), the rest readable, one ending in CR LF and the last with no
    // line end at all.
    const QByteArray damaged = "v=before any key\n"
                               "[Software\\Microsoft]\n"
                               "ProPath01=/opt/a\n"
                               "just words\n"
                               "ProName01=a\r\n"
                               "bad=%G1\n"
                               "[Broken%4]\n"
                               "lost=1\n"
                               "[Other]\n"
                               "w=2";
    const QString ms = QStringLiteral("Software\\Microsoft");
    ASSERT_TRUE(writeFile(file, damaged));
    FileSettingsStore store(file);
    // Readable lines are read despite the damaged ones around them.
    EXPECT_EQ(store.read(ms, QStringLiteral("ProPath01")), QStringLiteral("/opt/a"));
    EXPECT_EQ(store.read(ms, QStringLiteral("ProName01")), QStringLiteral("a"));
    EXPECT_EQ(store.read(QStringLiteral("Other"), QStringLiteral("w")), QStringLiteral("2"));
    // A value with a broken escape reads as absent.
    EXPECT_FALSE(store.read(ms, QStringLiteral("bad")).has_value());
    // The key with a broken escape is no key, so its value lost is out of reach too.
    EXPECT_FALSE(store.keyExists(QStringLiteral("Broken")));

    // A write that changes nothing leaves the file alone; one that changes a value rewrites its
    // line only; a new value goes after its key's last value, a new key at the end.
    ASSERT_TRUE(store.write(ms, QStringLiteral("propath01"), QStringLiteral("/opt/a")));
    EXPECT_EQ(readAll(file), damaged);
    ASSERT_TRUE(store.write(ms, QStringLiteral("propath01"), QStringLiteral("/opt/b")));
    ASSERT_TRUE(store.write(ms, QStringLiteral("ProPath07"), QStringLiteral("/opt/xp")));
    ASSERT_TRUE(store.write(QStringLiteral("Software\\New"), QStringLiteral("n"), QStringLiteral("3")));
    // The changed line keeps the stored spelling ProPath01; ProPath07 goes after ProName01, the
    // key's last readable value, ahead of the unreadable bad line; the new key goes at the end
    // after a line end is added to w=2; every other line, its CR LF included, stays as it was.
    EXPECT_EQ(readAll(file), "v=before any key\n"
                             "[Software\\Microsoft]\n"
                             "ProPath01=/opt/b\n"
                             "just words\n"
                             "ProName01=a\r\n"
                             "ProPath07=/opt/xp\n"
                             "bad=%G1\n"
                             "[Broken%4]\n"
                             "lost=1\n"
                             "[Other]\n"
                             "w=2\n"
                             "[Software\\New]\n"
                             "n=3\n");
    // No lock file is left beside the settings file once the writes are done.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".lock")));
}

// The file is shared with the update checker and the sibling modules, and edited by hand: what a
// write does not change stays byte for byte, whatever its encoding and line ends.
TEST(FileSettingsStore, AFileInAnEncodingOrLineEndsItRecognisesIsReadAndKeptAsItIs)
{
    QTemporaryDir dir;
    const QString tessaly = QStringLiteral("Software\\Ostrel\\Tessaly");
    const QString other = QStringLiteral("Software\\Other\\App");
    const QString ms = QStringLiteral("Software\\Microsoft");
    // '|' stands for a line end and is replaced per case below.
    const QString text = QStringLiteral("[Software\\Ostrel\\Tessaly]|Host=updates.example.org:8080|"
                                        "PagePrefix=518000001|[Software\\Other\\App]|Title=考试系统|");
    const QString added = QStringLiteral("[Software\\Microsoft]|ProPath07=/opt/考试|");
    struct Case {
        const char* what;
        QByteArray bom;
        std::function<QByteArray(const QString&)> encode;
        QString end;
    };
    // A lambda, so it fits the encode field alongside the UTF-16 encoders and gbk.
    const auto utf8 = [](const QString& t) { return t.toUtf8(); };
    // Six files: UTF-8 with LF, with CR only and with its mark; UTF-16 in both byte orders with
    // marks; GBK with CR LF.
    const Case cases[] = {
        {"UTF-8, LF", {}, utf8, QStringLiteral("\n")},
        {"UTF-8, CR only", {}, utf8, QStringLiteral("\r")},
        {"UTF-8 with its mark, CR LF", "\xEF\xBB\xBF", utf8, QStringLiteral("\r\n")},
        {"UTF-16 LE with its mark, CR LF", "\xFF\xFE", [](const QString& t) { return utf16(t, true); },
         QStringLiteral("\r\n")},
        {"UTF-16 BE with its mark, LF", "\xFE\xFF", [](const QString& t) { return utf16(t, false); },
         QStringLiteral("\n")},
        {"GBK, CR LF", {}, gbk, QStringLiteral("\r\n")},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QStringLiteral("registry%1.ini").arg(++k));
        // The mark, then the text with each '|' turned into this case's line end, in this case's
        // encoding.
        const QByteArray before = c.bom + c.encode(QString(text).replace(u'|', c.end));
        ASSERT_TRUE(writeFile(file, before));
        FileSettingsStore store(file);
        // Value names match without regard to case, so host finds Host.
        EXPECT_EQ(store.read(tessaly, QStringLiteral("host")), QStringLiteral("updates.example.org:8080"));
        EXPECT_EQ(store.read(tessaly, QStringLiteral("PagePrefix")), QStringLiteral("518000001"));
        // Read right in every case, the GBK file included, where the title is stored as GBK bytes.
        EXPECT_EQ(store.read(other, QStringLiteral("Title")), QStringLiteral("考试系统"));

        ASSERT_TRUE(store.write(ms, QStringLiteral("ProPath07"), QStringLiteral("/opt/考试")));
        // Lines of ours are in the file's encoding (UTF-8 where it is not UTF-16), ending as its
        // lines end.
        const auto ours = c.bom.startsWith('\xEF') || c.bom.isEmpty() ? utf8 : c.encode;
        // The new key and value are appended after the old bytes, which stay unchanged.
        EXPECT_EQ(readAll(file), before + ours(QString(added).replace(u'|', c.end)));
        EXPECT_EQ(store.read(other, QStringLiteral("Title")), QStringLiteral("考试系统"));
        EXPECT_EQ(store.read(ms, QStringLiteral("ProPath07")), QStringLiteral("/opt/考试"));

        // A changed value is its own line only.
        ASSERT_TRUE(store.write(tessaly, QStringLiteral("PagePrefix"), QStringLiteral("7")));
        // The old line as the file holds it, replaced in the expectation below; for the GBK and
        // UTF-8 files its ASCII bytes are the same in either encoding.
        const QByteArray oldLine = c.encode(QStringLiteral("PagePrefix=518000001"));
        // Only that line differs; the appended lines stay where the previous write put them.
        EXPECT_EQ(readAll(file), QByteArray(before).replace(oldLine, ours(QStringLiteral("PagePrefix=7"))) +
                                     ours(QString(added).replace(u'|', c.end)));
    }
}

// A file that is not text at all is left as it is, and the write says it failed (the program then
// shows its message on a settings file that cannot be written).
TEST(FileSettingsStore, AFileThatIsNoTextIsLeftAsItIs)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"NUL bytes", QByteArray("[K]\nv=1\n\0\x01\x02garbage\n", 20)},
        {"UTF-16 without its mark", utf16(QStringLiteral("[K]\nv=1\n"), true)},
        {"UTF-32 with its mark", QByteArray("\xFF\xFE\0\0[\0\0\0K\0\0\0]\0\0\0", 16)},
        {"UTF-16 of an odd number of bytes", "\xFF\xFE[\0K\0]\0\n"},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QStringLiteral("registry%1.ini").arg(++k));
        ASSERT_TRUE(writeFile(file, c.bytes));
        FileSettingsStore store(file);
        // Nothing is read from a file that is not text, and both writes below fail.
        EXPECT_FALSE(store.read(QStringLiteral("K"), QStringLiteral("v")).has_value());
        EXPECT_FALSE(store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("2")));
        EXPECT_FALSE(store.createKey(QStringLiteral("Other")));
        // The bytes stay exactly as written.
        EXPECT_EQ(readAll(file), c.bytes);
    }
}

// A lock no running program holds is taken at once, whatever stands in its place; a running
// program's lock is waited for.
TEST(FileSettingsStore, AStaleLockIsTakenOverAndAHeldOneWaitedFor)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    // The lock sits beside the settings file, named as the file with ".lock" added.
    const QString lock = file + QStringLiteral(".lock");
    // The user's file a link in the lock's place points to; its content must survive.
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(target, "mine"));
    const struct {
        const char* what;
        std::function<bool()> make;
        bool kept; // a folder is not ours to remove
    } cases[] = {
        {"a fresh file of garbage", [&] { return writeFile(lock, "\x01\x02garbage"); }, false},
        {"an empty file", [&] { return writeFile(lock, {}); }, false},
        {"a folder", [&] { return QDir().mkpath(lock + QStringLiteral("/inside")); }, true},
        {"a link to a user's file", [&] { return QFile::link(target, lock); }, false},
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }, false},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Something stands in the lock's place before the store is made.
        ASSERT_TRUE(c.make());
        FileSettingsStore store(file);
        // Each case writes a new value, 1 to 5, so a read left over from the previous case would
        // not match.
        ASSERT_TRUE(store.write(QStringLiteral("K"), QStringLiteral("v"), QString::number(++k)));
        EXPECT_EQ(store.read(QStringLiteral("K"), QStringLiteral("v")), QString::number(k));
        EXPECT_EQ(QFileInfo(lock).isDir(), c.kept);
        // exists() follows links and is false for a dangling one, so isSymLink also catches a link
        // left behind.
        EXPECT_EQ(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink(), c.kept);
        // Clears a kept folder before the next case; the other cases leave nothing to remove.
        QDir(lock).removeRecursively();
    }
    // The file the link pointed to was not written through it.
    EXPECT_EQ(readAll(target), "mine");

    // Held by another program for a while: the write waits for it and then goes on.
    const QString held = dir.filePath(QStringLiteral("held")), done = dir.filePath(QStringLiteral("done"));
    QProcess holder;
    // The flock command holds a lock on the lock file while sh runs; sh -c takes held as $0 and
    // done as $1, marks held, waits a second, then marks done.
    holder.start(QStringLiteral("flock"),
                 {lock, QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("touch \"$0\"; sleep 1; touch \"$1\""), held, done});
    // Without the flock command the waiting half cannot run.
    if (!holder.waitForStarted()) GTEST_SKIP() << "no flock program";
    const QDeadlineTimer deadline(120000); // only against a hang
    // Wait until the holder has the lock before writing.
    while (!QFileInfo::exists(held) && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(QFileInfo::exists(held));
    FileSettingsStore store(file);
    EXPECT_TRUE(store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("held")));
    // done exists only after the holder's sleep, so the write returned only after the lock was
    // released.
    EXPECT_TRUE(QFileInfo::exists(done)); // the holder was done before the write went on
    holder.waitForFinished(120000);
    EXPECT_EQ(store.read(QStringLiteral("K"), QStringLiteral("v")), QStringLiteral("held"));
}

TEST(FileSettingsStore, WritingTheSameValueLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    FileSettingsStore store(file);
    ASSERT_TRUE(store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("1")));
    // The file's time set 100 s back, so any rewrite would show as a newer time.
    const QDateTime past = QFileInfo(file).lastModified().addSecs(-100);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(store.write(QStringLiteral("K"), QStringLiteral("v"), QStringLiteral("1")));
    // The unchanged time shows the second, identical write did not rewrite the file.
    EXPECT_EQ(QFileInfo(file).lastModified(), past);
}

TEST(FileSettingsStore, DefaultFileIsSharedByTheFamilyOrNamedByTheEnvironment)
{
    // Saved to be put back at the end, since other tests share the process environment.
    const QByteArray saved = qgetenv("BRANNOCK_SETTINGS_FILE");
    qunsetenv("BRANNOCK_SETTINGS_FILE");
    // With the variable unset, the default is a shared file in a family folder.
    EXPECT_TRUE(
        FileSettingsStore::defaultFileName().endsWith(QStringLiteral("/brannock-family/registry.ini")));
    qputenv("BRANNOCK_SETTINGS_FILE", "/tmp/elsewhere/settings.ini");
    // With it set, its path is used as it is, and a store made without a file name takes it.
    EXPECT_EQ(FileSettingsStore::defaultFileName(), QStringLiteral("/tmp/elsewhere/settings.ini"));
    EXPECT_EQ(FileSettingsStore().fileName(), QStringLiteral("/tmp/elsewhere/settings.ini"));
    if (saved.isNull())
        qunsetenv("BRANNOCK_SETTINGS_FILE");
    else
        qputenv("BRANNOCK_SETTINGS_FILE", saved);
}

// The part of a second process in the tests below, chosen by BRANNOCK_SERVICES_CHILD.
TEST(ServicesChild, Run)
{
    const QString mode = qEnvironmentVariable("BRANNOCK_SERVICES_CHILD");
    // Only the test below runs this, by restarting the test binary with a filter and the mode
    // variable set; in an ordinary run it is skipped.
    if (mode.isEmpty()) GTEST_SKIP() << "only run as the second process of another test";
    if (mode == QLatin1String("settings-writer")) {
        FileSettingsStore store(qEnvironmentVariable("BRANNOCK_CHILD_FILE"));
        const QString prefix = qEnvironmentVariable("BRANNOCK_CHILD_PREFIX");
        bool ok = true;
        for (int i = 0; i < 40; ++i)
            ok = store.write(QStringLiteral("Software\\Microsoft"), prefix + QString::number(i),
                             QStringLiteral("值 %1 of %2").arg(i).arg(prefix)) &&
                 ok;
        // _Exit ends the process at once with this code, without atexit handlers or static
        // destructors, so the rest of the test run does not go on in the child.
        std::_Exit(ok ? 0 : 1);
    }
    // Exit code 9 marks a mode the child does not know.
    std::_Exit(9);
}

TEST(FileSettingsStore, WritersInTwoProcessesKeepEachOthersKeys)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    // Both children start before either is waited for, so their 40 writes each interleave on one
    // file.
    QProcess children[2];
    const QString prefixes[2] = {QStringLiteral("first"), QStringLiteral("second")};
    for (int c = 0; c < 2; ++c) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRANNOCK_SERVICES_CHILD"), QStringLiteral("settings-writer"));
        env.insert(QStringLiteral("BRANNOCK_CHILD_FILE"), file);
        env.insert(QStringLiteral("BRANNOCK_CHILD_PREFIX"), prefixes[c]);
        // offscreen, so the children need no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        children[c].setProcessEnvironment(env);
        // The children's error output goes to this process's, so their failures show in the log.
        children[c].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The same binary, running only the child's test.
        children[c].start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=ServicesChild.Run")});
    }
    for (QProcess& child : children) {
        // ASSERT: a child still running after 60 s would make the reads below meaningless.
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0);
    }
    // All 80 values, 40 per child, must be in the file: no write of one process lost a value of
    // the other.
    FileSettingsStore store(file);
    for (const QString& prefix : prefixes)
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(store.read(QStringLiteral("Software\\Microsoft"), prefix + QString::number(i)),
                      QStringLiteral("值 %1 of %2").arg(i).arg(prefix))
                << prefix.toStdString() << i;
}

// ---------------------------------------------------------------------------------------------
// Shell

namespace {

// A program that writes "hi" into the file named by its argument.
QString writeScript(const QString& fileName)
{
    // The script writes "hi" and a line end into the file named by its first argument.
    if (!writeFile(fileName, "#!/bin/sh\necho hi > \"$1\"\n")) return {};
    // Owner read, write and execute, so startProgram can run it.
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                        QFile::WriteUser | QFile::ExeUser);
    // Empty on a failed write, which the callers check.
    return fileName;
}

// Only against a hang: a program that starts at all writes long before, however busy the machine.
bool waitForFile(const QString& fileName, const QByteArray& content)
{
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        // trimmed drops the line end that echo adds.
        if (readAll(fileName).trimmed() == content) return true;
        QThread::msleep(20);
    }
    // One last look after the deadline.
    return readAll(fileName).trimmed() == content;
}

} // namespace

TEST(DesktopShell, ExeNameStartsTheProgramWithoutExtension)
{
    QTemporaryDir dir;
    const QString script = writeScript(dir.filePath(QStringLiteral("tessaly")));
    ASSERT_FALSE(script.isEmpty());
    const QString out = dir.filePath(QStringLiteral("out.txt"));

    DesktopShell shell(dir.path());
    // tessaly.exe does not exist; the script without the extension is started.
    EXPECT_TRUE(shell.startProgram(dir.filePath(QStringLiteral("tessaly.exe")), {out}));
    EXPECT_TRUE(waitForFile(out, "hi"));

    QFile::remove(out);
    EXPECT_TRUE(shell.startProgram(script, {out})); // the name as it is
    EXPECT_TRUE(waitForFile(out, "hi"));

    // Neither name nor name without .exe exists, so nothing starts.
    EXPECT_FALSE(shell.startProgram(dir.filePath(QStringLiteral("missing.exe")), {out}));
    EXPECT_FALSE(shell.startProgram(dir.filePath(QStringLiteral("missing")), {out}));
    EXPECT_FALSE(shell.startProgram(dir.path(), {out})); // a folder is no program
    EXPECT_FALSE(shell.startProgram(QString()));
}

TEST(DesktopShell, ArgumentsReachTheProgramWithoutAShell)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("prog"));
    ASSERT_TRUE(writeFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1\"\n"));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Dollar, semicolon and backquote in the output file name would be expanded or split by a
    // shell; reaching the program unchanged shows no shell lies between.
    const QString out = dir.filePath(QStringLiteral("out $HOME; `x`.txt"));
    DesktopShell shell(dir.path());
    // ".EXE" in capitals is removed too.
    ASSERT_TRUE(shell.startProgram(script + QStringLiteral(".EXE"),
                                   {out, QStringLiteral("a b"), QStringLiteral("*")}));
    // printf prints every argument, the file name first, each followed by '|'.
    EXPECT_TRUE(waitForFile(out, (out + QStringLiteral("|a b|*|")).toUtf8()));
}

TEST(DesktopShell, ANonExecutableFileDoesNotStart)
{
    QTemporaryDir dir;
    // Written without any execute permission.
    const QString file = dir.filePath(QStringLiteral("readme"));
    ASSERT_TRUE(writeFile(file, "text\n"));
    DesktopShell shell(dir.path());
    // The file exists once .exe is stripped but cannot run, so startProgram fails.
    EXPECT_FALSE(shell.startProgram(file + QStringLiteral(".exe")));
}

TEST(DesktopShell, ResolveProgramMapsExeNames)
{
    QTemporaryDir dir;
    // Neither file is executable: resolveProgram only maps names, as the result for brannock
    // shows.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("brannock")), "x"));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("real.exe")), "x"));
    const QString brannock = dir.filePath(QStringLiteral("brannock"));
    EXPECT_EQ(DesktopShell::resolveProgram(brannock), brannock);
    // The .exe suffix is dropped, in any letter case, when only the name without it exists.
    EXPECT_EQ(DesktopShell::resolveProgram(brannock + QStringLiteral(".exe")), brannock);
    EXPECT_EQ(DesktopShell::resolveProgram(brannock + QStringLiteral(".Exe")), brannock);
    // A file that really has the .exe name is kept as named.
    EXPECT_EQ(DesktopShell::resolveProgram(dir.filePath(QStringLiteral("real.exe"))),
              dir.filePath(QStringLiteral("real.exe")));
    // No suffix is added: real alone is no file.
    EXPECT_EQ(DesktopShell::resolveProgram(dir.filePath(QStringLiteral("real"))), QString());
    EXPECT_EQ(DesktopShell::resolveProgram(dir.filePath(QStringLiteral("none.exe"))), QString());
    // A path joined with backslashes, as the catalogue joins folder and name.
    EXPECT_EQ(DesktopShell::resolveProgram(dir.path() + QStringLiteral("\\brannock.exe")), brannock);
}

TEST(DesktopShell, OpenTellsFoldersFromAddresses)
{
    QTemporaryDir dir;
    // A web address is kept as it is.
    EXPECT_EQ(DesktopShell::urlFor(QStringLiteral("http://www.example.com/down.asp?id=07")),
              QUrl(QStringLiteral("http://www.example.com/down.asp?id=07")));
    EXPECT_EQ(DesktopShell::urlFor(QStringLiteral("https://example.com/a b")).scheme(),
              QStringLiteral("https"));
    EXPECT_EQ(DesktopShell::urlFor(QStringLiteral("mailto:someone@example.com")).scheme(),
              QStringLiteral("mailto"));
    // A bare host name gets the http scheme.
    EXPECT_EQ(DesktopShell::urlFor(QStringLiteral("www.example.com")),
              QUrl(QStringLiteral("http://www.example.com")));
    // An existing folder becomes a local file address, with or without a trailing slash.
    EXPECT_EQ(DesktopShell::urlFor(dir.path()), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(DesktopShell::urlFor(dir.path() + QStringLiteral("/")), QUrl::fromLocalFile(dir.path()));
    // A path that does not exist, a drive-letter path and an empty string all give an invalid
    // address.
    EXPECT_FALSE(DesktopShell::urlFor(dir.filePath(QStringLiteral("missing"))).isValid());
    EXPECT_FALSE(DesktopShell::urlFor(QStringLiteral("C:\\Program Files\\x")).isValid());
    EXPECT_FALSE(DesktopShell::urlFor(QString()).isValid());

    DesktopShell shell(dir.path());
    // open fails on what urlFor makes invalid.
    EXPECT_FALSE(shell.open(QString()));
    EXPECT_FALSE(shell.open(dir.filePath(QStringLiteral("missing"))));
}

TEST(DesktopShell, ShortcutIsALauncherOnTheDesktop)
{
    QTemporaryDir dir;
    const QString desktop = dir.filePath(QStringLiteral("Desktop"));
    // A folder name with a blank, so the launcher's lines must quote or keep it.
    const QString program = dir.filePath(QStringLiteral("my trainer"));
    ASSERT_TRUE(QDir().mkpath(desktop));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_FALSE(writeScript(program + QStringLiteral("/brannock")).isEmpty());

    DesktopShell shell(desktop);
    EXPECT_EQ(shell.desktopFolder(), desktop);
    // The .lnk name and the .exe program are mapped: the launcher file gets .desktop and runs the
    // script without the extension.
    ASSERT_TRUE(shell.writeDesktopShortcut(QStringLiteral("Word模块.lnk"),
                                           program + QStringLiteral("/brannock.exe"), program,
                                           program + QStringLiteral("/brannock.png")));
    const QString file = desktop + QStringLiteral("/Word模块.desktop");
    ASSERT_TRUE(QFileInfo::exists(file));
    // The launcher is marked executable.
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    const QString text = QString::fromUtf8(readAll(file));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Word模块")));
    // The Exec line holds the program path in double quotes.
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"%1/brannock\"").arg(program))) << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Path=%1").arg(program)));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=%1/brannock.png").arg(program)));
    EXPECT_TRUE(lines.contains(QStringLiteral("Terminal=false")));

    // Written again at every click: the same file, replaced.
    ASSERT_TRUE(shell.writeDesktopShortcut(QStringLiteral("Word模块.lnk"),
                                           program + QStringLiteral("/brannock.exe"), program, QString()));
    EXPECT_FALSE(QString::fromUtf8(readAll(file)).contains(QStringLiteral("Icon=")));
    // The same file name is reused, so the folder still holds one file.
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files).size(), 1);
}

TEST(DesktopShell, ShortcutExecLineQuotesWhatTheDesktopEntryFormatReserves)
{
    const QString entry = DesktopShell::desktopEntry(
        QStringLiteral(" n"), QStringLiteral("/a b/c\"d$e\\f%g`h"), QStringLiteral("/w\\x"), QString());
    // Inside the quoted Exec value, '"', '$', '\' and '`' each get a backslash, then every
    // backslash is doubled again as the value's own escaping, and '%' is doubled: '"' becomes \\"
    // and '\' becomes \\\\.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/a b/c\\\\\"d\\\\$e\\\\\\\\f%%g\\\\`h\"\n")))
        << entry.toStdString();
    // Outside Exec only the value escaping applies: the one backslash is doubled.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nPath=/w\\\\x\n")));
    // A leading blank in the name is written as \s so it is not lost.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=\\sn\n")));
    // A slash in the name becomes '_', and .LNK in any case becomes .desktop.
    EXPECT_EQ(DesktopShell::shortcutFileName(QStringLiteral("a/b.LNK")), QStringLiteral("a_b.desktop"));
    // A name that is no usable file name falls back to shortcut.desktop.
    EXPECT_EQ(DesktopShell::shortcutFileName(QStringLiteral("..")), QStringLiteral("shortcut.desktop"));
}

TEST(DesktopShell, TheDesktopIsTheUsersXdgDesktopFolder)
{
    // The folder the desktop names in the user's XDG user-dirs file, whatever its language.
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config"))));
    QFile dirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The file names the desktop folder relative to $HOME, in non-ASCII bytes.
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/\xe6\xa1\x8c\xe9\x9d\xa2\"\n");
    dirs.close();
    // The folder the file names, made under the test's home.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("桌面"))));
    // Sets or unsets one variable and restores it when destroyed, unsetting it again if it was
    // unset before.
    struct EnvGuard {
        QByteArray name, old;
        bool had;
        EnvGuard(const char* n, const QByteArray& value)
            : name(n)
            , old(qgetenv(n))
            , had(qEnvironmentVariableIsSet(n))
        {
            if (value.isNull())
                qunsetenv(n);
            else
                qputenv(n, value);
        }
        ~EnvGuard()
        {
            if (had)
                qputenv(name.constData(), old);
            else
                qunsetenv(name.constData());
        }
    };
    // Unset, so the desktop folder comes from the user-dirs file alone.
    EnvGuard ownDesktop("BRANNOCK_DESKTOP_DIR", QByteArray());
    // HOME and the config folder point into the temporary home, so $HOME in the file expands
    // there.
    EnvGuard userHome("HOME", home.path().toLocal8Bit());
    EnvGuard config("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    DesktopShell shell;
    // The folder found must be the one made, not a fixed name.
    EXPECT_EQ(shell.desktopFolder(), home.filePath(QStringLiteral("桌面")));
}

TEST(DesktopShell, NoDesktopFolderNoShortcut)
{
    QTemporaryDir dir;
    // The desktop folder named here does not exist.
    DesktopShell shell(dir.filePath(QStringLiteral("桌面")));
    EXPECT_FALSE(
        shell.writeDesktopShortcut(QStringLiteral("x"), QStringLiteral("/bin/true"), QString(), QString()));
    // A failing shortcut write does not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("桌面"))));
}

// ---------------------------------------------------------------------------------------------
// Web fetch, against a small server on this machine only

namespace {

// A tiny HTTP server for the fetch tests, answering a fixed set of paths.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        // Port 0 lets the system choose a free port; url reads the one chosen.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // Request bytes collected per socket, as headers may arrive in pieces; freed when
                // the socket is destroyed.
                auto* request = new QByteArray;
                QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, request] {
                    *request += socket->readAll();
                    // A request is answered once the blank line after its headers has arrived.
                    if (!request->contains("\r\n\r\n")) return;
                    // The path is the second space-separated word of the request line, e.g.
                    // /gbk.htm from "GET /gbk.htm HTTP/1.1".
                    const QByteArray path = request->split(' ').value(1);
                    request->clear();
                    answer(socket, path);
                });
            }
        });
    }
    QString url(const char* path) const
    {
        // The loopback address with the chosen port, then the path.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }
    // Requests answered so far, those left unanswered on purpose included.
    int hits = 0;
    QTcpServer server;

private:
    static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& headers,
                      const QByteArray& body)
    {
        // reply always sends Content-Length and Connection: close, then the body after the blank
        // line.
        socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // The socket closes once the written reply has gone out.
        socket->disconnectFromHost();
    }
    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        // Counted before answering, so a /hang request counts too.
        ++hits;
        // Plain text with a CR LF end; a GBK page with its charset in the header; a GBK body with
        // no content type; a redirect by relative address; 1000 bytes with and without a length; a
        // request never answered; anything else a 404 page.
        if (path == "/pemba/pembaver/12345678907.htm")
            reply(socket, "200 OK", "Content-Type: text/plain\r\n", "2013.0.0.115\r\n");
        else if (path == "/gbk.htm")
            reply(socket, "200 OK", "Content-Type: text/html; charset=gb2312\r\n",
                  gbk(QStringLiteral(
                      "<html><head><title>版本</title></head><body> 2013.0.0.116 中文 </body></html>")));
        else if (path == "/guess")
            reply(socket, "200 OK", "", gbk(QStringLiteral("2014.1 题库")));
        else if (path == "/moved")
            reply(socket, "302 Found", "Location: /pemba/pembaver/12345678907.htm\r\n", "");
        else if (path == "/big")
            reply(socket, "200 OK", "Content-Type: text/plain\r\n", QByteArray(1000, '7'));
        else if (path == "/bigstream") { // no length: the body ends with the connection
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
                          QByteArray(1000, '7'));
            socket->disconnectFromHost();
        } else if (path == "/hang")
            ; // never answers
        else
            reply(socket, "404 Not Found", "Content-Type: text/html\r\n",
                  "<html><body>The page cannot be found</body></html>");
    }
};

} // namespace

TEST(NetWebFetcher, FetchesAPageText)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.server.isListening());
    NetWebFetcher web;
    // The text comes back as served, line end included.
    EXPECT_EQ(web.fetchText(server.url("/pemba/pembaver/12345678907.htm"), 5000),
              QStringLiteral("2013.0.0.115\r\n"));
    const auto html = web.fetchText(server.url("/gbk.htm"), 5000);
    ASSERT_TRUE(html.has_value());
    // The HTML page is decoded by its header's charset and read as its text; trimmed drops the
    // blanks around it.
    EXPECT_EQ(html->trimmed(), QStringLiteral("2013.0.0.116 中文"));
    // With no content type, the GBK body is still read right.
    EXPECT_EQ(web.fetchText(server.url("/guess"), 5000), QStringLiteral("2014.1 题库"));
    // The redirect is followed to the page it names.
    EXPECT_EQ(web.fetchText(server.url("/moved"), 5000), QStringLiteral("2013.0.0.115\r\n"));
}

TEST(NetWebFetcher, AnErrorPageIsNoText)
{
    LocalHttpServer server;
    NetWebFetcher web;
    // A 404 gives no text even though it has a body.
    EXPECT_FALSE(web.fetchText(server.url("/missing.htm"), 5000).has_value());
    // One request: the error is not retried.
    EXPECT_EQ(server.hits, 1);
}

TEST(NetWebFetcher, GivesUpAfterTheTimeOutWhileTimersTick)
{
    LocalHttpServer server;
    NetWebFetcher web;
    int ticks = 0;
    QTimer timer;
    // Ticks counted while fetchText waits show whether the event loop keeps running during the
    // wait.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    // /hang never answers, so only the 200 ms time-out ends the fetch.
    EXPECT_FALSE(web.fetchText(server.url("/hang"), 200).has_value());
    // 180, not 200, allows for timer coarseness.
    EXPECT_GE(elapsed.elapsed(), 180);
    // Far below the 30 s a fetch without a time-out of its own waits, far above a busy machine's delay.
    EXPECT_LT(elapsed.elapsed(), 20000);
    // At 20 ms a tick, a 200 ms wait gives some ten ticks; more than two shows timers were not
    // held up.
    EXPECT_GT(ticks, 2);
}

TEST(NetWebFetcher, NoServerNoText)
{
    quint16 port = 0;
    {
        // The probe frees its port when it leaves scope, so nothing listens on it afterwards.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    NetWebFetcher web;
    EXPECT_FALSE(web.fetchText(QStringLiteral("http://127.0.0.1:%1/x.htm").arg(port), 2000).has_value());
}

TEST(NetWebFetcher, OnlyWebAddressesAreFetched)
{
    NetWebFetcher web;
    // Not an http or https address: refused without any request.
    EXPECT_FALSE(web.fetchText(QStringLiteral("file:///etc/hostname"), 1000).has_value());
    EXPECT_FALSE(web.fetchText(QStringLiteral("not an address"), 1000).has_value());
    EXPECT_FALSE(web.fetchText(QString(), 1000).has_value());
}

// Polls a started fetch as a screen's timer would, in real time.
WebReply::State waitForEnd(WebReply& reply)
{
    QDeadlineTimer deadline(120000); // only against a hang
    // Each round processes events for up to 10 ms, giving the loop time as a screen timer would.
    while (reply.state() == WebReply::State::Pending && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return reply.state();
}

TEST(NetWebFetcher, AStartedFetchReturnsAtOnceAndEndsInTheEventLoop)
{
    LocalHttpServer server;
    NetWebFetcher web;
    std::unique_ptr<WebReply> reply = web.start(server.url("/pemba/pembaver/12345678907.htm"), 1000);
    // start returns before any answer, with empty text while pending.
    EXPECT_EQ(reply->state(), WebReply::State::Pending);
    EXPECT_EQ(reply->text(), QString());
    ASSERT_EQ(waitForEnd(*reply), WebReply::State::Done);
    EXPECT_EQ(reply->text(), QStringLiteral("2013.0.0.115\r\n"));

    reply = web.start(server.url("/gbk.htm"), 1000);
    ASSERT_EQ(waitForEnd(*reply), WebReply::State::Done);
    EXPECT_EQ(reply->text().trimmed(), QStringLiteral("2013.0.0.116 中文"));

    reply = web.start(server.url("/missing.htm"), 1000);
    // An error page ends as Failed with no text.
    EXPECT_EQ(waitForEnd(*reply), WebReply::State::Failed);
    EXPECT_EQ(reply->text(), QString());

    // Not a web address: failed at once, nothing asked.
    const int hits = server.hits;
    reply = web.start(QStringLiteral("file:///etc/hostname"), 1000);
    // Failed already on return: the fetch never started.
    EXPECT_EQ(reply->state(), WebReply::State::Failed);
    EXPECT_EQ(server.hits, hits);
}

TEST(NetWebFetcher, AStartedFetchFailsBeyondItsSizeLimit)
{
    LocalHttpServer server;
    NetWebFetcher web;
    // One body with its length in the header and one ending with the connection, both 1000 bytes.
    for (const char* path : {"/big", "/bigstream"}) {
        SCOPED_TRACE(path);
        // The second argument is a limit here: 999 fails on the 1000-byte body while 1000
        // succeeds, so a body of exactly the limit is accepted.
        std::unique_ptr<WebReply> reply = web.start(server.url(path), 999);
        EXPECT_EQ(waitForEnd(*reply), WebReply::State::Failed);
        reply = web.start(server.url(path), 1000);
        ASSERT_EQ(waitForEnd(*reply), WebReply::State::Done);
        EXPECT_EQ(reply->text(), QString(1000, u'7'));
    }
}

TEST(NetWebFetcher, DroppingAStartedFetchCancelsIt)
{
    LocalHttpServer server;
    NetWebFetcher web;
    std::unique_ptr<WebReply> reply = web.start(server.url("/hang"), 1000);
    QDeadlineTimer deadline(120000); // only against a hang
    // Wait until the server has the request, so the fetch really is in flight.
    while (server.hits == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(server.hits, 1);
    // /hang never answers, so the reply is still pending.
    EXPECT_EQ(reply->state(), WebReply::State::Pending);
    // Destroying the reply cancels the fetch; the events that follow must not reach the freed
    // reply.
    reply.reset();
    QCoreApplication::processEvents(); // nothing of the cancelled fetch is left to run
}

TEST(FakeWebFetcher, AStartedFetchHasEndedAtOnce)
{
    FakeServices fakes;
    // FakeServices installs its fakes, so webFetcher() returns the fake while fakes lives.
    fakes.web.pages[QStringLiteral("http://a/ver.htm")] = QStringLiteral("2013.0.0.115");
    std::unique_ptr<WebReply> reply = webFetcher().start(QStringLiteral("http://a/ver.htm"), 100);
    // The fake ends a started fetch before returning it: Done for a page it has.
    EXPECT_EQ(reply->state(), WebReply::State::Done);
    EXPECT_EQ(reply->text(), QStringLiteral("2013.0.0.115"));
    // Failed for a page the fake does not have.
    EXPECT_EQ(webFetcher().start(QStringLiteral("http://b/"), 100)->state(), WebReply::State::Failed);
}

TEST(NetWebFetcher, DecodesByCharsetThenUtf8ThenGbk)
{
    const QString chinese = QStringLiteral("题库版本 2013");
    // A charset in the content type decides.
    EXPECT_EQ(NetWebFetcher::decodeBody(gbk(chinese), QStringLiteral("text/plain; charset=GBK")), chinese);
    // Without a charset, bytes that are not valid UTF-8 are read as GBK.
    EXPECT_EQ(NetWebFetcher::decodeBody(gbk(chinese), QStringLiteral("text/plain")), chinese);
    // Valid UTF-8 is read as UTF-8, with or without a content type.
    EXPECT_EQ(NetWebFetcher::decodeBody(chinese.toUtf8(), QStringLiteral("text/plain")), chinese);
    EXPECT_EQ(NetWebFetcher::decodeBody(chinese.toUtf8(), QString()), chinese);
    // A quoted charset name is taken too; the Latin-1 byte E9 becomes é.
    EXPECT_EQ(NetWebFetcher::decodeBody("caf\xe9", QStringLiteral("text/plain; charset=\"iso-8859-1\"")),
              QStringLiteral("café"));
    // An HTML page naming its charset in a meta tag, with style and script contents that must not
    // show.
    const QByteArray page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
        "<style>body{color:red}</style><script>var v='x';</script></head><body>\r\n  " +
        gbk(chinese) + " &amp; <b>more</b></body></html>";
    // As text/html, the page is decoded by its meta charset, its tags, style and script dropped
    // and &amp; resolved.
    EXPECT_EQ(NetWebFetcher::decodeBody(page, QStringLiteral("text/html")).trimmed(),
              chinese + QStringLiteral(" & more"));
    // With no content type the page is still recognised as HTML.
    EXPECT_EQ(NetWebFetcher::decodeBody(page, QString()).trimmed(), chinese + QStringLiteral(" & more"));
}

TEST(NetWebFetcher, ReadsAnHtmlPageAsItsText)
{
    struct Case {
        const char* what;
        QByteArray page;
        QString text;
    };
    // Each page with the text it must give; e.g. p, div and br end lines while td gives a blank,
    // so "<p>a</p><div>b<br>c</div>d<td>e" reads "a\nb\nc\nd e"; &#50; gives 2, &#x30; gives 0,
    // &nbsp; a blank, and an unknown reference or one without ';' stays as written.
    const Case cases[] = {
        {"blanks run together, none at a line's start", "<body>\r\n 2024.07.01 \r\n</body>", "2024.07.01 "},
        {"an unclosed tag reads to the end (once a crash)", "<tt=iscii", ""},
        {"an unclosed tag after text", "2024<b class='x>y", "2024"},
        {"a quoted '>' stays inside its tag", "<a title=\"a>b\">2024</a>", "2024"},
        {"a '<' that starts no tag is text", "1 < 2 <3", "1 < 2 <3"},
        {"comments, declarations and hidden elements",
         "<!DOCTYPE html><!-- 1999 --><title>t</title>"
         "<STYLE>p{}</STYLE><script>'</p>'</SCRIPT>2024",
         "2024"},
        {"an unclosed comment hides the rest", "2024<!-- 1999", "2024"},
        {"an unclosed script hides the rest", "2024<script>1999", "2024"},
        {"blocks and breaks end lines", "<p>a</p><div>b<br>c</div>d<td>e", "a\nb\nc\nd e"},
        {"pre keeps its blanks", "<pre>a  b\r\nc</pre>", "a  b\nc"},
        {"references", "&lt;&amp;&gt;&quot;&#50;&#x30;&nbsp;&bogus; &amp", "<&>\"20 &bogus; &amp"},
        {"a reference to nothing or past Unicode", "&#0;&#x110000;&#xD800;", "\uFFFD\uFFFD\uFFFD"},
        {"a picture stands as an object", "2024<img src=x>", "2024\uFFFC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is read as UTF-8 HTML.
        EXPECT_EQ(NetWebFetcher::decodeBody(c.page, QStringLiteral("text/html; charset=utf-8")), c.text);
    }
}

// ---------------------------------------------------------------------------------------------
// Installed services and fakes

TEST(Services, RealServicesUntilAFakeIsInstalled)
{
    // Before any fake is set, each accessor returns the real service.
    EXPECT_NE(dynamic_cast<FileSettingsStore*>(&settings()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopShell*>(&shell()), nullptr);
    EXPECT_NE(dynamic_cast<SystemKeyboardLayouts*>(&keyboardLayouts()), nullptr);
    EXPECT_NE(dynamic_cast<NetWebFetcher*>(&webFetcher()), nullptr);

    FakeSettings fakeSettings;
    FakeShell fakeShell;
    // setSettings and setShell install one fake each.
    setSettings(&fakeSettings);
    setShell(&fakeShell);
    EXPECT_EQ(&settings(), &fakeSettings);
    EXPECT_EQ(&shell(), &fakeShell);
    // nullptr puts the real service back.
    setSettings(nullptr);
    setShell(nullptr);
    EXPECT_NE(dynamic_cast<FileSettingsStore*>(&settings()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopShell*>(&shell()), nullptr);

    {
        // FakeServices installs all four fakes at once and puts the real services back when
        // destroyed.
        FakeServices fakes;
        EXPECT_EQ(&settings(), &fakes.settings);
        EXPECT_EQ(&shell(), &fakes.shell);
        EXPECT_EQ(&keyboardLayouts(), &fakes.keyboard);
        EXPECT_EQ(&webFetcher(), &fakes.web);
    }
    EXPECT_NE(dynamic_cast<FileSettingsStore*>(&settings()), nullptr);
    EXPECT_NE(dynamic_cast<NetWebFetcher*>(&webFetcher()), nullptr);
}

TEST(FakeSettings, BehavesAsTheStore)
{
    FakeServices fakes;
    // Through the installed accessor, as program code would use it.
    SettingsStore& s = settings();
    EXPECT_FALSE(s.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")).has_value());
    EXPECT_TRUE(s.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"),
                        QStringLiteral("中文=;")));
    // Names match without regard to case, as in the real store, and the value keeps its '=' and
    // ';'.
    EXPECT_EQ(s.read(QStringLiteral("software\\microsoft"), QStringLiteral("propath07")),
              QStringLiteral("中文=;"));
    EXPECT_TRUE(s.keyExists(QStringLiteral("Software")));
    EXPECT_TRUE(s.createKey(QStringLiteral("Other")));
    EXPECT_TRUE(s.keyExists(QStringLiteral("Other")));
    // failWrites makes writes fail without changing the stored value.
    fakes.settings.failWrites = true;
    EXPECT_FALSE(
        s.write(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07"), QStringLiteral("x")));
    EXPECT_EQ(s.read(QStringLiteral("Software\\Microsoft"), QStringLiteral("ProPath07")),
              QStringLiteral("中文=;"));
    // Three reads counted, keyExists not among them; two writes, the failed one included,
    // createKey not among them.
    EXPECT_EQ(fakes.settings.reads, 3);
    EXPECT_EQ(fakes.settings.writes, 2);
}

TEST(FakeShell, RecordsWhatIsAsked)
{
    FakeServices fakes;
    EXPECT_TRUE(shell().open(QStringLiteral("http://www.example.com/down.asp?id=07")));
    // startResult decides what startProgram returns, while each call is still recorded.
    fakes.shell.startResult = false;
    EXPECT_FALSE(shell().startProgram(QStringLiteral("/opt/t/tessaly.exe")));
    EXPECT_FALSE(shell().startProgram(QStringLiteral("/opt/t/x"), {QStringLiteral("a")}));
    EXPECT_TRUE(shell().writeDesktopShortcut(QStringLiteral("n"), QStringLiteral("t"), QStringLiteral("w"),
                                             QString()));
    EXPECT_EQ(fakes.shell.opened, QStringList{QStringLiteral("http://www.example.com/down.asp?id=07")});
    ASSERT_EQ(fakes.shell.started.size(), 2);
    // A call without arguments records an empty list.
    EXPECT_EQ(fakes.shell.started[0], (FakeShell::Started{QStringLiteral("/opt/t/tessaly.exe"), {}}));
    EXPECT_EQ(fakes.shell.started[1],
              (FakeShell::Started{QStringLiteral("/opt/t/x"), {QStringLiteral("a")}}));
    ASSERT_EQ(fakes.shell.shortcuts.size(), 1);
    // The shortcut is recorded with its four arguments as given, with no name mapping.
    EXPECT_EQ(fakes.shell.shortcuts[0], (FakeShell::Shortcut{QStringLiteral("n"), QStringLiteral("t"),
                                                             QStringLiteral("w"), QString()}));
}

TEST(FakeKeyboardLayouts, ListsAndActivatesWhatItIsGiven)
{
    FakeServices fakes;
    // Each entry gives a layout id, an input method name and a layout name.
    fakes.keyboard.list = {{QStringLiteral("00000804"), QString(), QStringLiteral("Chinese")},
                           {QStringLiteral("E00E0804"), QStringLiteral("微软拼音输入法"), QString()}};
    KeyboardLayouts& k = keyboardLayouts();
    EXPECT_EQ(k.layouts(), (QStringList{QStringLiteral("00000804"), QStringLiteral("E00E0804")}));
    EXPECT_EQ(k.inputMethodName(0), QString());
    EXPECT_EQ(k.inputMethodName(1), QStringLiteral("微软拼音输入法"));
    EXPECT_EQ(k.layoutName(0), QStringLiteral("Chinese"));
    // With no layout name the id stands as the name.
    EXPECT_EQ(k.layoutName(1), QStringLiteral("E00E0804"));
    // With a list given, the first layout starts active.
    EXPECT_EQ(k.active(), 0);
    EXPECT_TRUE(k.activate(1));
    EXPECT_EQ(k.active(), 1);
    // Out of range: fails and the active layout stays.
    EXPECT_FALSE(k.activate(2));
    EXPECT_EQ(k.active(), 1);
    // activated records every attempt, the failed one included.
    EXPECT_EQ(fakes.keyboard.activated, (QList<int>{1, 2}));

    FakeKeyboardLayouts none;
    EXPECT_TRUE(none.layouts().isEmpty());
    // With no layouts, none is active: -1.
    EXPECT_EQ(none.active(), -1);
    EXPECT_FALSE(none.activate(0));
}

TEST(FakeWebFetcher, AnswersFromItsPages)
{
    FakeServices fakes;
    fakes.web.pages[QStringLiteral("http://a/ver.htm")] = QStringLiteral("2013.0.0.115");
    // A page mapped to nullopt fails, like a page that is not there.
    fakes.web.pages[QStringLiteral("http://a/down.htm")] = std::nullopt;
    EXPECT_EQ(webFetcher().fetchText(QStringLiteral("http://a/ver.htm"), 100),
              QStringLiteral("2013.0.0.115"));
    EXPECT_FALSE(webFetcher().fetchText(QStringLiteral("http://a/down.htm"), 100).has_value());
    EXPECT_FALSE(webFetcher().fetchText(QStringLiteral("http://b/"), 200).has_value());
    ASSERT_EQ(fakes.web.requests.size(), 3);
    // Each request is recorded with its address and the number passed with it, 200 here.
    EXPECT_EQ(fakes.web.requests[2], (FakeWebFetcher::Request{QStringLiteral("http://b/"), 200}));
}
