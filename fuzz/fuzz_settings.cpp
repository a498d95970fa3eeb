// The settings file: whatever it holds, what can be read of it is kept by a write, every line the
// write does not change stays as it was, it reads back what was written, and a file that is no
// text at all is left as it is.
#include "fuzz_support.h"
#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::view(data, size).toByteArray();
    bool damaged = false;
    const platform::SettingsData readable = platform::SettingsData::parseReadable(bytes, &damaged);
    const std::optional<platform::SettingsData> strict = platform::SettingsData::parse(bytes);
    fuzz::check(strict.has_value() == !damaged, "the strict reader refuses exactly the damaged files");
    if (strict)
        fuzz::check(strict->serialize() == readable.serialize(), "both readers agree on a sound file");
    const std::optional<platform::SettingsData> again = platform::SettingsData::parse(readable.serialize());
    fuzz::check(again && again->serialize() == readable.serialize(), "what was read round-trips");
    const std::optional<platform::SettingsFile> file = platform::SettingsFile::parse(bytes);
    if (file) fuzz::check(file->bytes() == bytes, "a file read and left unchanged is its bytes");

    const QString path = fuzz::scratchFile(QStringLiteral("registry.ini"));
    fuzz::writeBytes(path, bytes);
    platform::FileSettingsStore store(path);
    const QString key = QStringLiteral("Software\\Microsoft"), name = QStringLiteral("ProPath07");
    const QString value = QStringLiteral("/opt/模块%=[x]\t") + QString::number(size);
    const bool wrote = store.write(key, name, value);
    if (!file) {
        fuzz::check(!wrote, "a file that is no text is not written");
        fuzz::check(fuzz::readBytes(path) == bytes, "a file that is no text is left as it is");
        return 0;
    }
    fuzz::check(wrote, "a write to a file that is text succeeds");
    fuzz::check(store.read(key, name) == value, "the value written reads back");
    const QByteArray written = fuzz::readBytes(path);
    const std::optional<platform::SettingsFile> after = platform::SettingsFile::parse(written);
    fuzz::check(after.has_value(), "the file written can be read");
    for (const QString& k : readable.keys())
        fuzz::check(after->data().keyExists(k), "every key that could be read is kept");
    fuzz::check(file->damaged() || !after->damaged(), "a write to a sound file leaves it sound");
    fuzz::check(store.write(key, name, value) && fuzz::readBytes(path) == written,
                "writing the same value again changes no byte");
    return 0;
}
