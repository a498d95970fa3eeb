/*
 * Provides the program's replaceable services: settings, a desktop shell, keyboard layouts and web
 * fetching. Each is reached through an accessor that returns an installed implementation or a
 * static built-in one. Settings live in a text file of bracketed key paths and name=value lines.
 * SettingsFile keeps each line's raw bytes and line end, so a change rewrites only the lines it
 * touches, while SettingsData holds the parsed keys for lookups, and FileSettingsStore reloads the
 * file on every call and applies changes under a lock file before saving the whole file again.
 * DesktopShell opens folders and addresses, starts programs and writes launcher files, and
 * NetWebFetcher fetches http and https pages and turns HTML into plain text with its own small
 * reader.
 */
#include "platform/services.h"

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <QTimer>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Installed services

namespace {

// Once set, an installed service is returned instead of the built-in one. The built-in Real is a
// function-local static, made on the first get() that finds nothing installed, and installing
// nullptr returns to it.
template <class Service, class Real> struct Slot {
    Service* installed = nullptr;
    Service& get()
    {
        if (installed) return *installed;
        static Real real;
        return real;
    }
};

Slot<SettingsStore, FileSettingsStore> settingsSlot;
Slot<Shell, DesktopShell> shellSlot;
Slot<KeyboardLayouts, SystemKeyboardLayouts> keyboardSlot;
Slot<WebFetcher, NetWebFetcher> webSlot;

} // namespace

SettingsStore& settings()
{
    return settingsSlot.get();
}
Shell& shell()
{
    return shellSlot.get();
}
KeyboardLayouts& keyboardLayouts()
{
    return keyboardSlot.get();
}
WebFetcher& webFetcher()
{
    return webSlot.get();
}
void setSettings(SettingsStore* s)
{
    settingsSlot.installed = s;
}
void setShell(Shell* s)
{
    shellSlot.installed = s;
}
void setKeyboardLayouts(KeyboardLayouts* k)
{
    keyboardSlot.installed = k;
}
void setWebFetcher(WebFetcher* w)
{
    webSlot.installed = w;
}

QString KeyboardLayouts::layoutName(int index)
{
    // QStringList::value gives an empty string for an index out of range, negative ones included.
    return layouts().value(index);
}

// ---------------------------------------------------------------------------------------------
// SettingsData

namespace {

bool sameName(const QString& a, const QString& b)
{
    // Key paths and value names match whatever their case, so "Foo" finds "FOO".
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "%XX" stands for the character U+00XX, "%uXXXX" for one UTF-16 unit (a lone surrogate,
// which UTF-8 cannot carry).
QString escape(const QString& text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A whole surrogate pair is copied as it is, since UTF-8 carries it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            // A lone surrogate such as U+D800 becomes %uD800, with four upper-case hex digits.
            out +=
                QStringLiteral("%u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else if (u < 0x20 || u == 0x7f || u == '%' ||
                   (isName && (u == '=' || u == '[' || u == ';' || u == '#'))) {
            // A tab becomes %09 and '%' itself becomes %25. In a name, '=' becomes %3D, so in
            // lines written here the first '=' ends the name. '[', ';' and '#' are escaped so that
            // a value line is never read as a key or a comment.
            out += QLatin1Char('%') + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// This undoes escape: %XX and %uXXXX give the UTF-16 unit of that hex value. A '%' without its
// full digits, or with digits that are not hex, makes the whole text unreadable, and parse then
// treats the line as damaged.
std::optional<QString> unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        bool ok = false;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('u')) {
            // "%u" needs four more characters: for "%u12", i + 6 passes the size and the text is
            // refused.
            if (i + 6 > text.size()) return std::nullopt;
            const uint v = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (!ok) return std::nullopt;
            out += QChar(char16_t(v));
            // This skips 'u' and three digits; the loop's ++i passes the fourth.
            i += 5;
        } else {
            if (i + 3 > text.size()) return std::nullopt;
            const uint v = text.mid(i + 1, 2).toUInt(&ok, 16);
            if (!ok) return std::nullopt;
            out += QChar(char16_t(v));
            i += 2;
        }
    }
    return out;
}

} // namespace

QString SettingsData::normalizeKeyPath(const QString& keyPath)
{
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

SettingsData::Key* SettingsData::find(const QString& normalizedPath)
{
    // The search is linear and ignores case. keys_ keeps the order in which keys were first made,
    // which is the order serialize writes them in.
    for (Key& k : keys_)
        if (sameName(k.path, normalizedPath)) return &k;
    return nullptr;
}

const SettingsData::Key* SettingsData::find(const QString& normalizedPath) const
{
    for (const Key& k : keys_)
        if (sameName(k.path, normalizedPath)) return &k;
    return nullptr;
}

SettingsData::Key& SettingsData::ensure(const QString& normalizedPath)
{
    if (Key* k = find(normalizedPath)) return *k;
    // New keys go at the end, after every key already there.
    keys_.append(Key{normalizedPath, {}});
    return keys_.last();
}

std::optional<QString> SettingsData::read(const QString& keyPath, const QString& valueName) const
{
    const Key* k = find(normalizeKeyPath(keyPath));
    if (!k) return std::nullopt;
    for (const Value& v : k->values)
        if (sameName(v.name, valueName)) return v.text;
    return std::nullopt;
}

void SettingsData::write(const QString& keyPath, const QString& valueName, const QString& value)
{
    Key& k = ensure(normalizeKeyPath(keyPath));
    for (Value& v : k.values) {
        if (sameName(v.name, valueName)) {
            v.text = value;
            return;
        }
    }
    k.values.append(Value{valueName, value});
}

bool SettingsData::keyExists(const QString& keyPath) const
{
    const QString path = normalizeKeyPath(keyPath);
    // The empty path is the root, which always exists.
    if (path.isEmpty()) return true;
    const QString prefix = path + QLatin1Char('\\');
    for (const Key& k : keys_)
        if (sameName(k.path, path) || k.path.startsWith(prefix, Qt::CaseInsensitive)) return true;
    return false;
}

void SettingsData::createKey(const QString& keyPath)
{
    const QString path = normalizeKeyPath(keyPath);
    // A path that exists only as the parent of stored keys gets no entry of its own.
    if (!keyExists(path)) ensure(path);
}

QStringList SettingsData::keys() const
{
    QStringList out;
    for (const Key& k : keys_)
        out += k.path;
    return out;
}

QByteArray SettingsData::serialize() const
{
    // The output is this header comment, then each key's bracket line followed by its name=value
    // lines, all encoded as UTF-8 without a byte-order mark.
    QString text =
        QStringLiteral("; Settings of the Brannock family of trainers, in place of the registry.\n");
    for (const Key& k : keys_) {
        text += QLatin1Char('[') + escape(k.path, false) + QStringLiteral("]\n");
        for (const Value& v : k.values)
            text += escape(v.name, true) + QLatin1Char('=') + escape(v.text, false) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

SettingsData SettingsData::parseReadable(const QByteArray& bytes, bool* damaged)
{
    const std::optional<SettingsFile> file = SettingsFile::parse(bytes);
    // Whatever lines could be read still come back, and damage is only reported, through the flag
    // when one is given. Bytes that cannot be parsed at all give empty data.
    if (damaged) *damaged = !file || file->damaged();
    return file ? file->data() : SettingsData{};
}

std::optional<SettingsData> SettingsData::parse(const QByteArray& bytes)
{
    const std::optional<SettingsFile> file = SettingsFile::parse(bytes);
    // This is stricter than parseReadable: any damaged line, a non-UTF-8 one included, refuses the
    // whole file.
    if (!file || file->damaged()) return std::nullopt;
    return file->data();
}

// ---------------------------------------------------------------------------------------------
// SettingsFile

namespace {

constexpr QLatin1StringView
    kHeader("; Settings of the Brannock family of trainers, in place of the registry.");

// A line's text: UTF-8, else GBK (by GB18030, its superset); nothing when it is neither.
std::optional<QString> decodeLine(const QByteArray& raw, bool* inFormat)
{
    // The decoder is stateless, so each line decodes on its own, with nothing carried over from
    // the line before.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(raw);
    *inFormat = !utf8.hasError();
    if (*inFormat) return text;
    // A line that is not valid UTF-8 is tried as GB18030. inFormat is already false, so the caller
    // counts the file as damaged even though it keeps the text.
    QStringDecoder gbk("GB18030", QStringDecoder::Flag::Stateless);
    // When this Qt has no GB18030 codec, the line cannot be read at all.
    if (!gbk.isValid()) return std::nullopt;
    text = gbk(raw);
    if (gbk.hasError()) return std::nullopt;
    return text;
}

} // namespace

SettingsFile::Line SettingsFile::plainLine(QByteArray raw, QByteArray end)
{
    Line line;
    line.raw = std::move(raw);
    line.end = std::move(end);
    return line;
}

std::optional<SettingsFile> SettingsFile::parse(const QByteArray& bytes)
{
    SettingsFile file;
    QByteArrayView body(bytes);
    // UTF-32 is checked before UTF-16 because the little-endian UTF-32 mark begins with the
    // little-endian UTF-16 one.
    if (body.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)) ||
        body.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return std::nullopt; // UTF-32
    if (body.startsWith("\xEF\xBB\xBF")) {
        file.bom_ = QByteArray("\xEF\xBB\xBF");
    } else if (body.startsWith("\xFF\xFE")) {
        file.encoding_ = Encoding::Utf16Le;
        file.bom_ = QByteArray("\xFF\xFE");
    } else if (body.startsWith("\xFE\xFF")) {
        file.encoding_ = Encoding::Utf16Be;
        file.bom_ = QByteArray("\xFE\xFF");
    }
    // The mark stays in bom_ and bytes() writes it back unchanged; only the body after it is split
    // into lines.
    body = body.sliced(file.bom_.size());

    // Lines and their ends, by characters: a byte or a UTF-16 unit each.
    const bool wide = file.encoding_ != Encoding::Utf8;
    const qsizetype unit = wide ? 2 : 1;
    // A UTF-16 body with an odd byte count cannot be whole units, so it is refused.
    if (body.size() % unit != 0) return std::nullopt;
    const auto at = [&](qsizetype i) -> char16_t {
        if (!wide) return char16_t(uchar(body[i]));
        const uchar a = uchar(body[i]), b = uchar(body[i + 1]);
        // This builds one UTF-16 unit from two bytes in the file's byte order. In narrow files
        // each byte counts as a character here, and only to find line ends and NULs.
        return file.encoding_ == Encoding::Utf16Le ? char16_t(a | b << 8) : char16_t(a << 8 | b);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size();) {
        const char16_t c = at(i);
        // A NUL character anywhere rejects the whole file as not text.
        if (c == 0) return std::nullopt; // not text
        if (c != u'\r' && c != u'\n') {
            i += unit;
            continue;
        }
        const qsizetype endStart = i;
        i += unit;
        // CR LF counts as one line end, and a lone CR or a lone LF ends a line too. Each line
        // keeps its exact end bytes, so bytes() gives an unchanged file back byte for byte.
        if (c == u'\r' && i < body.size() && at(i) == u'\n') i += unit;
        file.lines_.append(plainLine(body.sliced(start, endStart - start).toByteArray(),
                                     body.sliced(endStart, i - endStart).toByteArray()));
        start = i;
    }
    // Text after the last line end becomes a line with an empty end.
    if (start < body.size()) file.lines_.append(plainLine(body.sliced(start).toByteArray(), {}));

    // What each line says.
    QString section; // the key the values below belong to; none after a key that cannot be read
    // Values count only after a readable key line. Before the first key line, or after an
    // unreadable one, a value line marks the file damaged and is skipped.
    bool inSection = false;
    for (Line& line : file.lines_) {
        bool inFormat = true;
        std::optional<QString> decoded;
        // UTF-16 lines decode in the file's own byte order; only narrow files fall back to
        // GB18030.
        if (wide) {
            QStringDecoder utf16(file.encoding_ == Encoding::Utf16Le ? QStringConverter::Utf16LE
                                                                     : QStringConverter::Utf16BE,
                                 QStringConverter::Flag::Stateless);
            decoded = utf16(line.raw);
        } else {
            decoded = decodeLine(line.raw, &inFormat);
        }
        if (!decoded) {
            file.damaged_ = true;
            continue;
        }
        const QStringView text(*decoded);
        // Blank lines and comments carry no data; they count against the file only when their
        // bytes were not UTF-8.
        if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#')) {
            file.damaged_ = file.damaged_ || !inFormat;
            continue;
        }
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            // The brackets are stripped and the rest is unescaped, then normalised. A bad escape
            // such as [A%G1] leaves no current key, so the values below it are dropped.
            const auto path = unescape(text.mid(1, text.size() - 2));
            inSection = path.has_value();
            if (path) {
                section = SettingsData::normalizeKeyPath(*path);
                line.kind = Kind::Key;
                line.keyPath = section;
                // A key with no values still exists in the data.
                file.data_.ensure(section);
            }
            file.damaged_ = file.damaged_ || !path || !inFormat;
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        // The name ends at the first '='. A line with no '=', or with a bad escape on either side,
        // is damaged and dropped.
        const auto name = eq < 0 ? std::nullopt : unescape(text.left(eq));
        const auto value = eq < 0 ? std::nullopt : unescape(text.mid(eq + 1));
        if (!inSection || !name || !value) {
            file.damaged_ = true;
            continue;
        }
        file.damaged_ = file.damaged_ || !inFormat;
        line.kind = Kind::Value;
        line.keyPath = section;
        line.name = *name;
        // The name is kept as spelled in the file, escapes and all, so a later rewrite of this
        // line leaves that part byte for byte as it was.
        line.namePart = text.left(eq).toString();
        // When a name appears twice under a key, the later value stays in the data, and that later
        // line is also the one write() changes.
        file.data_.write(section, *name, *value);
    }
    return file;
}

QByteArray SettingsFile::encode(const QString& text) const
{
    // Text is encoded in the file's own encoding, so added or rewritten lines match the lines
    // around them.
    if (encoding_ == Encoding::Utf8) return text.toUtf8();
    QStringEncoder utf16(encoding_ == Encoding::Utf16Le ? QStringConverter::Utf16LE
                                                        : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    return utf16(text);
}

void SettingsFile::insert(qsizetype at, const QString& text)
{
    // Ends as the file's lines end; a last line without an end gets one, since one follows it.
    QByteArray end = encode(QStringLiteral("\n"));
    // The first line end found in the file is reused, so a file of CR LF lines gets CR LF lines.
    // An empty file, or one with no line ends, gets an encoded LF.
    for (const Line& line : std::as_const(lines_)) {
        if (!line.end.isEmpty()) {
            end = line.end;
            break;
        }
    }
    // Without an end, the previous line would run straight into the new one in bytes().
    if (at > 0 && lines_[at - 1].end.isEmpty()) lines_[at - 1].end = end;
    lines_.insert(at, plainLine(encode(text), end));
}

void SettingsFile::write(const QString& keyPath, const QString& valueName, const QString& value)
{
    const QString path = SettingsData::normalizeKeyPath(keyPath);
    const QString valueText = escape(value, false);
    // Writing the value already stored changes no bytes, so change() can skip the save. A missing
    // value compares unequal and goes on.
    if (data_.read(path, valueName) == value) return;
    // The line a reader takes the value from is the last of that name under that key.
    qsizetype valueLine = -1;
    qsizetype keyLine = -1;
    qsizetype lastOfKey = -1; // the key's last line that is a key or a value
    // One pass finds the key's bracket line, the key's last line, and the last line with this name
    // (ignoring case), all as indexes into lines_.
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Other || !sameName(line.keyPath, path)) continue;
        if (line.kind == Kind::Key) keyLine = i;
        lastOfKey = i;
        if (line.kind == Kind::Value && sameName(line.name, valueName)) valueLine = i;
    }
    data_.write(path, valueName, value);
    if (valueLine >= 0) {
        Line& line = lines_[valueLine];
        // Only the value side is rebuilt; the name part and the line end stay as they were.
        line.raw = encode(line.namePart + QLatin1Char('=') + valueText);
        return;
    }
    if (keyLine < 0) {
        // A key with no line yet is appended at the end of the file, and the value goes right
        // after it.
        appendKey(path);
        lastOfKey = lines_.size() - 1;
    }
    // After the key's last value, or its key line when it has none.
    const QString namePart = escape(valueName, true);
    // For example, with the key line at 3 and values at 4 and 5, the new value line is inserted at
    // 6, ahead of any blank line or next key that follows.
    insert(lastOfKey + 1, namePart + QLatin1Char('=') + valueText);
    Line& line = lines_[lastOfKey + 1];
    line.kind = Kind::Value;
    line.keyPath = path;
    line.name = valueName;
    line.namePart = namePart;
}

void SettingsFile::appendKey(const QString& path)
{
    // A brand-new file, with no lines and no byte-order mark, starts with the header comment.
    if (lines_.isEmpty() && bom_.isEmpty()) insert(0, kHeader);
    insert(lines_.size(), QLatin1Char('[') + escape(path, false) + QLatin1Char(']'));
    lines_.last().kind = Kind::Key;
    lines_.last().keyPath = path;
}

void SettingsFile::createKey(const QString& keyPath)
{
    const QString path = SettingsData::normalizeKeyPath(keyPath);
    if (data_.keyExists(path)) return;
    appendKey(path);
    data_.createKey(path);
}

QByteArray SettingsFile::bytes() const
{
    // The output is the byte-order mark, then every line's raw bytes and line end.
    QByteArray out = bom_;
    for (const Line& line : lines_)
        out += line.raw + line.end;
    return out;
}

// ---------------------------------------------------------------------------------------------
// FileSettingsStore

FileSettingsStore::FileSettingsStore()
    : fileName_(defaultFileName())
{}

FileSettingsStore::FileSettingsStore(const QString& fileName)
    : fileName_(fileName)
{}

QString FileSettingsStore::defaultFileName()
{
    const QString fromEnv = qEnvironmentVariable("BRANNOCK_SETTINGS_FILE");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/brannock-family/registry.ini");
}

std::optional<SettingsFile> FileSettingsStore::load() const
{
    // A pipe or device in the file's place holds no settings: it reads as no file.
    const FileRead file = readRegularFile(fileName_);
    // Both cases parse empty bytes into a file with no lines, so the first write creates the file
    // with its header.
    if (file.status == FileReadStatus::Missing || file.status == FileReadStatus::Special)
        return SettingsFile::parse({});
    // Any other read failure gives nothing, and callers then fail rather than treat the settings
    // as empty.
    if (!file.ok()) return std::nullopt;
    return SettingsFile::parse(file.bytes);
}

namespace {

// Another program holds the settings' lock only while it changes the file: a wait for it is
// bounded all the same, so that one that hangs holding it does not stop this one for good. A lock
// no running program holds is taken at once.
constexpr int kSettingsLockWaitMs = 30000;

bool lockSettings(FileLock& lock)
{
    const QDeadlineTimer deadline(kSettingsLockWaitMs);
    for (;;) {
        const FileLock::Result result = lock.tryLock();
        // Only Held means the lock is ours; any result other than HeldByAnother ends the wait at
        // once.
        if (result != FileLock::Result::HeldByAnother) return result == FileLock::Result::Held;
        if (deadline.hasExpired()) return false;
        QThread::msleep(10); // a change holds the lock for a few milliseconds
    }
}

} // namespace

template <class Change> bool FileSettingsStore::change(Change&& apply)
{
    const QFileInfo info(fileName_);
    // The settings folder is made first, since the lock file sits beside the settings file.
    if (!makeFolders(info.absolutePath())) return false;
    FileLock lock(fileName_ + QStringLiteral(".lock"));
    // Once the wait runs out, the change fails rather than touching the file without the lock.
    if (!lockSettings(lock)) return false;
    // Read again under the lock: another program may have written since our last look.
    std::optional<SettingsFile> file = load();
    if (!file) return false;
    const QByteArray before = file->bytes();
    apply(*file);
    const QByteArray after = file->bytes();
    // When the change leaves the bytes equal and the file exists, no save is made; a missing file
    // is still created, empty if need be.
    if (after == before && QFileInfo::exists(fileName_)) return true;
    return saveFileWhole(fileName_, after) == FileSaveStatus::Ok;
}

std::optional<QString> FileSettingsStore::read(const QString& keyPath, const QString& valueName)
{
    // A writer replaces the file by a rename, so a read without the lock sees one whole version.
    const auto file = load();
    // Every read loads and parses the whole file again, and an unreadable file gives nothing.
    return file ? file->data().read(keyPath, valueName) : std::nullopt;
}

bool FileSettingsStore::write(const QString& keyPath, const QString& valueName, const QString& value)
{
    return change([&](SettingsFile& f) { f.write(keyPath, valueName, value); });
}

bool FileSettingsStore::keyExists(const QString& keyPath)
{
    const auto file = load();
    // An unreadable file reports no key.
    return file && file->data().keyExists(keyPath);
}

bool FileSettingsStore::createKey(const QString& keyPath)
{
    return change([&](SettingsFile& f) { f.createKey(keyPath); });
}

// ---------------------------------------------------------------------------------------------
// DesktopShell

namespace {

QString desktopFolderFromEnvironment()
{
    const QString fromEnv = qEnvironmentVariable("BRANNOCK_DESKTOP_DIR");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// The string escapes of a desktop entry's values.
QString entryString(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    // Only a leading space needs \s, since the desktop entry format ignores blanks after the '='.
    if (out.startsWith(QLatin1Char(' '))) out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// One argument of an Exec line: always quoted, with the characters that quoting does not protect
// escaped; "%" doubled, since a single one starts a field code.
QString execArgument(const QString& arg)
{
    // For example, /a b/x$ becomes "/a b/x\$" and 50% becomes "50%%".
    QString quoted = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

DesktopShell::DesktopShell()
    : desktopFolder_(desktopFolderFromEnvironment())
{}

DesktopShell::DesktopShell(const QString& desktopFolder)
    : desktopFolder_(desktopFolder)
{}

QUrl DesktopShell::urlFor(const QString& folderOrAddress)
{
    const QString text = folderOrAddress.trimmed();
    if (text.isEmpty()) return {};
    // A scheme has two letters at least, so a drive letter ("C:") is not taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch()) {
        QUrl url(text, QUrl::TolerantMode);
        return url.isValid() ? url : QUrl();
    }
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    // Otherwise an existing local path, as given or with backslashes turned into slashes, becomes
    // a file URL. Anything else gives an invalid URL, which open() refuses.
    for (const QString& candidate :
         {folderOrAddress, QString(folderOrAddress).replace(QLatin1Char('\\'), QLatin1Char('/'))}) {
        const QFileInfo info(candidate);
        if (info.exists()) return QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath()));
    }
    return {};
}

bool DesktopShell::open(const QString& folderOrAddress)
{
    const QUrl url = urlFor(folderOrAddress);
    // Without a QGuiApplication this fails rather than asking the desktop services to open
    // anything.
    if (!url.isValid() || !qGuiApp) return false;
    return QDesktopServices::openUrl(url);
}

QString DesktopShell::resolveProgram(const QString& path)
{
    if (path.isEmpty()) return {};
    // Each candidate is tried as it is and then without a trailing .exe. For tools\run.exe the
    // order is tools\run.exe, tools\run, tools/run.exe, tools/run; the first that exists and is
    // not a folder is returned as an absolute path.
    QStringList candidates{path};
    if (path.contains(QLatin1Char('\\')))
        candidates += QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& candidate : candidates) {
        if (isExistingFile(candidate)) return QFileInfo(candidate).absoluteFilePath();
        if (candidate.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
            const QString bare = candidate.chopped(4);
            if (!bare.isEmpty() && isExistingFile(bare)) return QFileInfo(bare).absoluteFilePath();
        }
    }
    return {};
}

bool DesktopShell::startProgram(const QString& path, const QStringList& args)
{
    const QString program = resolveProgram(path);
    if (program.isEmpty()) return false;
    // The program starts detached, with its own folder as the working directory; true means only
    // that it was launched.
    return QProcess::startDetached(program, args, QFileInfo(program).absolutePath());
}

QString DesktopShell::shortcutFileName(const QString& name)
{
    QString base = name;
    // For example, "My App.lnk" gives "My App.desktop", "a/b" gives "a_b.desktop", and an empty
    // name gives "shortcut.desktop".
    if (base.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) base.chop(4);
    base.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("shortcut");
    return base + QStringLiteral(".desktop");
}

QString DesktopShell::desktopEntry(const QString& name, const QString& target, const QString& workingFolder,
                                   const QString& iconPath)
{
    QString shownName = name;
    if (shownName.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) shownName.chop(4);
    const QString resolved = resolveProgram(target);
    // A target that does not resolve is written as given.
    const QString program = resolved.isEmpty() ? target : resolved;

    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + entryString(shownName) + QLatin1Char('\n');
    // Exec is quoted first and string-escaped after, two layers, so a backslash in the path ends
    // up as four.
    text += QStringLiteral("Exec=") + entryString(execArgument(program)) + QLatin1Char('\n');
    if (!workingFolder.isEmpty())
        text += QStringLiteral("Path=") + entryString(workingFolder) + QLatin1Char('\n');
    if (!iconPath.isEmpty()) text += QStringLiteral("Icon=") + entryString(iconPath) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool DesktopShell::writeDesktopShortcut(const QString& name, const QString& target,
                                        const QString& workingFolder, const QString& iconPath)
{
    // A missing desktop folder means no shortcut.
    if (desktopFolder_.isEmpty() || !QFileInfo(desktopFolder_).isDir()) return false;
    const QString fileName = desktopFolder_ + QLatin1Char('/') + shortcutFileName(name);
    if (saveFileWhole(fileName, desktopEntry(name, target, workingFolder, iconPath).toUtf8()) !=
        FileSaveStatus::Ok)
        return false;
    // Desktops launch only launcher files marked executable.
    return QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
}

// ---------------------------------------------------------------------------------------------
// NetWebFetcher

namespace {

QString charsetOf(const QString& contentType)
{
    // This takes the first charset= value, quoted or not: text/html; charset="gbk" gives gbk.
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9._:-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(contentType);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool looksLikeHtml(const QByteArray& body)
{
    // Only the first 1024 bytes are sniffed, lower-cased, for a doctype, an html start tag, or a
    // head or body tag.
    const QByteArray head = body.left(1024).trimmed().toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html") || head.contains("<body") ||
           head.contains("<head");
}

std::optional<QString> decodeWith(const QString& charset, const QByteArray& body)
{
    QString name = charset.trimmed().toLower();
    // As browsers do: the Chinese labels all mean the superset.
    if (name == QLatin1String("gb2312") || name == QLatin1String("gbk") || name == QLatin1String("x-gbk") ||
        name == QLatin1String("cp936"))
        name = QStringLiteral("GB18030");
    QStringDecoder decoder(name.toLatin1().constData());
    // An unknown label gives nothing, and decodeBody then falls back to UTF-8 and GB18030.
    if (!decoder.isValid()) return std::nullopt;
    return QString(decoder(body));
}

// A character reference (the text after '&'): its character and the length read, or nothing
// when it is no reference (the '&' is then text).
std::optional<std::pair<QString, qsizetype>> characterReference(QStringView s)
{
    // For "#x41;", the digits run from index 2 to 4, the ';' is taken, and the result is "A" with
    // length 5; the caller then skips all six characters of "&#x41;".
    if (s.startsWith(u'#')) {
        const bool hex = s.size() > 1 && (s[1] == u'x' || s[1] == u'X');
        qsizetype i = hex ? 2 : 1;
        const qsizetype first = i;
        char32_t code = 0;
        // At most eight digits are read; any beyond stay as text.
        for (; i < s.size() && i - first < 8; ++i) {
            const char16_t c = s[i].unicode();
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            if (digit < 0) break;
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        if (i == first) return std::nullopt;
        // The closing ';' is optional for a number but required for a name below.
        if (i < s.size() && s[i] == u';') ++i;
        // As browsers do: nothing, a surrogate or a code past Unicode is the replacement character.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        return std::pair{QString::fromUcs4(&code, 1), i};
    }
    static const struct {
        const char* name;
        char16_t c;
    } named[] = {{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''},
                 {"nbsp", u' '}, {"copy", u'\u00A9'}, {"reg", u'\u00AE'}, {"middot", u'\u00B7'}};
    for (const auto& n : named) {
        const QLatin1StringView name(n.name);
        // A name needs its ';': "&amp;" gives '&', while "&amp" leaves the '&' as text.
        if (s.size() > name.size() && s.startsWith(name, Qt::CaseSensitive) && s[name.size()] == u';')
            return std::pair{QString(QChar(n.c)), name.size() + 1};
    }
    return std::nullopt;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The text of an HTML page as its reader sees it, by a small reader of our own: markup,
// comments and the contents of script, style and title dropped; runs of blanks as one space,
// none at the start of a line; block elements and <br> end a line; a picture stands as the
// object character U+FFFC; character references decoded. Any text at all reads to an end.
QString htmlText(const QString& page)
{
    static const QStringList blocks = {
        QStringLiteral("address"), QStringLiteral("blockquote"), QStringLiteral("body"),
        QStringLiteral("center"),  QStringLiteral("dd"),         QStringLiteral("div"),
        QStringLiteral("dl"),      QStringLiteral("dt"),         QStringLiteral("form"),
        QStringLiteral("h1"),      QStringLiteral("h2"),         QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),         QStringLiteral("h6"),
        QStringLiteral("head"),    QStringLiteral("hr"),         QStringLiteral("html"),
        QStringLiteral("li"),      QStringLiteral("ol"),         QStringLiteral("p"),
        QStringLiteral("pre"),     QStringLiteral("table"),      QStringLiteral("tr"),
        QStringLiteral("ul")};
    static const QStringList hidden = {QStringLiteral("script"), QStringLiteral("style"),
                                       QStringLiteral("title")};
    const QStringView s(page);
    QString out;
    bool lineStart = true;  // nothing yet on this line: blanks are dropped
    // Blanks and block ends are held as pending and written only before the next text, so a run of
    // block ends between two texts gives a single line break.
    bool pendingSpace = false;
    bool pendingLine = false;
    int preDepth = 0;
    auto put = [&](QStringView text) {
        // A pending line break wins over a pending space, and neither is written before the first
        // text.
        if (pendingLine && !out.isEmpty()) out += u'\n';
        else if (pendingSpace && !lineStart) out += u' ';
        pendingLine = pendingSpace = false;
        out += text;
        lineStart = false;
    };
    // A line keeps one blank at its end, as it had one in the markup.
    auto endLine = [&] {
        if (pendingSpace && !lineStart) out += u' ';
        pendingSpace = false;
    };
    qsizetype i = 0;
    // For example, <p>a  b</p><p>c</p> reads as "a b", a line break, then "c". The blanks become
    // one pending space, the first </p> sets a pending line, and the second <p> adds nothing more.
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'<' && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            // A comment runs to the next -->, or to the end of the page when it is never closed.
            if (s.mid(i).startsWith(u"<!--")) {
                const qsizetype end = s.indexOf(u"-->", i + 4);
                i = end < 0 ? s.size() : end + 3;
                continue;
            }
            // Doctypes and processing instructions are skipped up to the next '>'.
            if (n == u'!' || n == u'?') {
                const qsizetype end = s.indexOf(u'>', i + 2);
                i = end < 0 ? s.size() : end + 1;
                continue;
            }
            const bool closing = n == u'/';
            qsizetype j = i + (closing ? 2 : 1);
            // Only '<' or '</' followed by a letter starts a tag; any other '<' is written as
            // text.
            if (j < s.size() && s[j].isLetter()) {
                const qsizetype nameStart = j;
                while (j < s.size() && s[j].isLetterOrNumber()) ++j;
                const QString name = s.mid(nameStart, j - nameStart).toString().toLower();
                // The rest of the tag, quoted attribute values read whole.
                QChar quote;
                // A '>' inside a quoted attribute value does not end the tag.
                while (j < s.size() && (s[j] != u'>' || !quote.isNull())) {
                    if (quote.isNull() && (s[j] == u'"' || s[j] == u'\''))
                        quote = s[j];
                    else if (s[j] == quote)
                        quote = QChar();
                    ++j;
                }
                i = j < s.size() ? j + 1 : s.size();
                if (!closing && hidden.contains(name)) {
                    // The contents of script, style and title are skipped up to the close tag,
                    // ignoring case; with no close tag, the rest of the page is dropped.
                    const qsizetype end = s.indexOf(QString(QStringLiteral("</") + name), i, Qt::CaseInsensitive);
                    if (end < 0) break;
                    const qsizetype close = s.indexOf(u'>', end);
                    i = close < 0 ? s.size() : close + 1;
                } else if (name == QLatin1String("br")) {
                    // A <br> line break is written at once, not held, so two <br> tags in a row
                    // give an empty line.
                    endLine();
                    if (pendingLine && !out.isEmpty()) out += u'\n';
                    pendingLine = false;
                    out += u'\n';
                    lineStart = true;
                } else if (name == QLatin1String("img")) {
                    put(u"\uFFFC");
                } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                    // Table cells are kept apart by one space.
                    pendingSpace = true;
                } else if (blocks.contains(name)) {
                    // Nested pre elements are counted, and a stray closing tag cannot take the
                    // depth below zero.
                    if (name == QLatin1String("pre")) preDepth = std::max(0, preDepth + (closing ? -1 : 1));
                    endLine();
                    // A block at the very start of the output asks for no line break.
                    pendingLine = !out.isEmpty();
                    if (pendingLine) lineStart = true;
                }
                // Any other tag, such as a or span, leaves no trace in the text.
                continue;
            }
        }
        if (c == u'&') {
            // An '&' that starts no reference falls through and is written as text.
            if (const auto ref = characterReference(s.mid(i + 1))) {
                put(ref->first);
                i += 1 + ref->second;
                continue;
            }
        }
        // Outside pre, each run of blanks collapses into one pending space.
        if (isBlank(c) && preDepth == 0) {
            pendingSpace = true;
            ++i;
            continue;
        }
        // Inside pre, each CR LF, CR or LF becomes one line break, and spaces and tabs reach put
        // as text.
        if (preDepth > 0 && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            if (pendingLine && !out.isEmpty()) out += u'\n';
            out += u'\n';
            pendingLine = pendingSpace = false;
            lineStart = true;
            ++i;
            continue;
        }
        put(s.sliced(i, 1));
        ++i;
    }
    // A blank before the end of the page is kept as one space, as at every line end.
    endLine();
    return out;
}

} // namespace

QString NetWebFetcher::decodeBody(const QByteArray& body, const QString& contentType)
{
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    // The media type is the part before ';', so text/html; charset=utf-8 counts as HTML; a missing
    // or generic binary type is sniffed.
    const bool html =
        type.contains(QLatin1String("html")) ||
        ((type.isEmpty() || type == QLatin1String("application/octet-stream")) && looksLikeHtml(body));

    QString charset = charsetOf(contentType);
    if (charset.isEmpty() && html) {
        static const QRegularExpression meta(
            QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9._:-]+)"),
            QRegularExpression::CaseInsensitiveOption);
        // The meta tag is searched for in the first 4096 bytes read as Latin-1, which matches its
        // ASCII characters whatever the page's encoding.
        const QRegularExpressionMatch m = meta.match(QString::fromLatin1(body.left(4096)));
        if (m.hasMatch()) charset = m.captured(1);
    }

    std::optional<QString> text;
    if (!charset.isEmpty()) text = decodeWith(charset, body);
    // Without a usable charset, strict UTF-8 is tried first and GB18030 after it.
    if (!text) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString s = utf8(body);
        if (!utf8.hasError())
            text = s;
        else
            text = decodeWith(QStringLiteral("GB18030"), body);
    }
    if (!text) // no GB18030 in this Qt: keep what UTF-8 makes of it
        text = QString::fromUtf8(body);

    // Only HTML goes through the text reader; any other type comes back as decoded.
    return html ? htmlText(*text) : *text;
}

namespace {

// Only http and https addresses are fetched; an invalid URL for anything else.
QUrl webUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Only http and https pass: an ftp address or a file path gives an invalid URL, which both
    // fetch paths turn into a failure.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    return url;
}

QNetworkRequest pageRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed unless they go from https to http, and AlwaysNetwork bypasses any
    // cached copy.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

// The text of a reply that has finished; nothing for a network error or an error status.
std::optional<QString> finishedText(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError) return std::nullopt;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply with no HTTP status reads as 0 and passes, while 4xx and 5xx statuses fail.
    if (status >= 400) return std::nullopt;
    return NetWebFetcher::decodeBody(reply.readAll(), reply.header(QNetworkRequest::ContentTypeHeader).toString());
}

class FinishedReply final : public WebReply {
public:
    explicit FinishedReply(std::optional<QString> text)
        : text_(std::move(text))
    {}
    // The reply is settled when made: Done with its text, or Failed with an empty text.
    State state() const override { return text_ ? State::Done : State::Failed; }
    QString text() const override { return text_.value_or(QString()); }

private:
    std::optional<QString> text_;
};

class NetReply final : public WebReply {
public:
    NetReply(const QUrl& url, qint64 maxBytes)
        : maxBytes_(maxBytes)
    {
        reply_.reset(manager_.get(pageRequest(url)));
        QNetworkReply* r = reply_.get();
        // A declared length beyond the limit fails before the body comes; a body that grows
        // beyond it fails as it arrives.
        QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this] {
            const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
            // With maxBytes 1000000, a Content-Length of 2000000 fails here before any body is
            // read.
            if (length.isValid() && length.toLongLong() > maxBytes_) fail();
        });
        QObject::connect(r, &QNetworkReply::downloadProgress, r, [this](qint64 received, qint64) {
            if (received > maxBytes_) fail();
        });
        QObject::connect(r, &QNetworkReply::finished, r, [this] {
            // abort() also emits finished, so a reply already failed by the limit stays Failed
            // instead of being read.
            if (state_ != State::Pending) return;
            const std::optional<QString> text = finishedText(*reply_);
            text_ = text.value_or(QString());
            state_ = text ? State::Done : State::Failed;
        });
    }
    ~NetReply() override
    {
        if (reply_ && !reply_->isFinished()) {
            // The state is set before abort(), so the handler above ignores the finished signal
            // that abort() sends.
            state_ = State::Failed;
            reply_->abort();
        }
    }
    State state() const override { return state_; }
    // Text is given out only once the reply is Done; a pending or failed reply gives an empty
    // string.
    QString text() const override { return state_ == State::Done ? text_ : QString(); }

private:
    void fail()
    {
        if (state_ != State::Pending) return;
        state_ = State::Failed;
        reply_->abort();
    }
    qint64 maxBytes_;
    State state_ = State::Pending;
    QString text_;
    QNetworkAccessManager manager_;
    // reply_ is declared after manager_, so it is destroyed first, while its manager still exists.
    std::unique_ptr<QNetworkReply> reply_;
};

} // namespace

std::unique_ptr<WebReply> WebFetcher::start(const QString& address, qint64)
{
    // Without a streaming fetcher, start runs the blocking fetchText at once, with timeout 0 and
    // no byte limit, and returns a reply that is already settled.
    return std::make_unique<FinishedReply>(fetchText(address, 0));
}

std::unique_ptr<WebReply> NetWebFetcher::start(const QString& address, qint64 maxBytes)
{
    const QUrl url = webUrl(address);
    // An address that is not http or https fails at once, with no request made.
    if (!url.isValid()) return std::make_unique<FinishedReply>(std::nullopt);
    return std::make_unique<NetReply>(url, maxBytes);
}

std::optional<QString> NetWebFetcher::fetchText(const QString& address, int timeoutMs)
{
    const QUrl url = webUrl(address);
    if (!url.isValid()) return std::nullopt;
    // A timeout of zero or less means thirty seconds.
    if (timeoutMs <= 0) timeoutMs = 30000;
    // A manager of its own per fetch: nothing of it outlives the call (the real fetcher is a
    // static that would otherwise be destroyed after the application object).
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(pageRequest(url)));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // The local loop runs until the reply finishes or the timer fires, and user input stays queued
    // meanwhile. A reply that had already finished would never wake the loop, so the loop is
    // skipped for it.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished()) {
        // On timeout, the request is aborted and the fetch fails.
        reply->abort();
        return std::nullopt;
    }
    return finishedText(*reply);
}

} // namespace platform
