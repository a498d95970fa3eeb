#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What every temporary name of a save holds between the file's name and its six random characters.
constexpr QLatin1StringView kSaveMark(".brannock-save-");
constexpr qsizetype kRandomChars = 6;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

FileReadStatus statusOfType(mode_t mode)
{
    if (S_ISREG(mode)) return FileReadStatus::Ok;
    if (S_ISDIR(mode)) return FileReadStatus::Failed;
    return FileReadStatus::Special;
}

bool outOfSpace(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

FileSaveStatus saveFailure(int error)
{
    return outOfSpace(error) ? FileSaveStatus::NoSpace : FileSaveStatus::Failed;
}

// Writes every byte to fd, or gives the error that stopped it.
int writeAll(int fd, QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

// The folder part of an encoded path ("." for a bare name) and its last part.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray lastPartOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A file or folder root makes in `folder` is given the folder's owner and group: a run by root
// takes nothing from the user whose installation or settings it writes. Nothing for anyone else,
// whose files are theirs already.
void giveToFolderOwner(int fd, const QByteArray& folder)
{
    if (::geteuid() != 0) return;
    struct stat owner {};
    struct stat made {};
    if (::stat(folder.constData(), &owner) != 0 || ::fstat(fd, &made) != 0) return;
    if (made.st_uid != owner.st_uid || made.st_gid != owner.st_gid)
        (void)::fchown(fd, owner.st_uid, owner.st_gid);
}

// The file a save of `path` replaces or creates.
struct SaveTarget {
    QByteArray path;
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// Follows links from `path` while they lead on. Nothing when the end is not a regular file or no
// file at all: a pipe, socket, device or folder, a loop of links, a path that cannot be looked at.
std::optional<SaveTarget> saveTargetOf(QByteArray path)
{
    // As many links as the system itself follows on opening a path.
    for (int links = 0; links <= 40; ++links) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) return std::nullopt;
            return SaveTarget{path, false}; // a new file, or the missing end of a link
        }
        if (S_ISREG(st.st_mode)) return SaveTarget{path, true, st.st_mode, st.st_uid, st.st_gid};
        if (!S_ISLNK(st.st_mode)) return std::nullopt;
        char to[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), to, sizeof to);
        if (n <= 0 || size_t(n) >= sizeof to) return std::nullopt;
        const QByteArray next(to, n);
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    return std::nullopt;
}

// Removes, of what is in `folder`, only the regular files that saves of `fileName` cut short left:
// nothing else of the folder is ours to delete.
void removeLeftovers(const QByteArray& folder, const QByteArray& fileName)
{
    const QString name = QFile::decodeName(fileName);
    const QStringList entries =
        QDir(QFile::decodeName(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!isSaveLeftover(entry, name)) continue;
        const QByteArray leftover = folder + '/' + QFile::encodeName(entry);
        struct stat st {};
        if (::lstat(leftover.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.constData());
    }
}

QByteArray randomChars()
{
    QByteArray chars(kRandomChars, Qt::Uninitialized);
    for (char& c : chars)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
    return chars;
}

// Makes the bytes a file of their own in the folder, on the disk, not yet under its final name;
// the file's name is set in `temp`. Gives an errno value, 0 when done (the file then exists).
int writeTemporary(const SaveTarget& target, QByteArrayView bytes, QByteArray& temp)
{
    const QByteArray stem = target.path + QByteArray(kSaveMark.data(), kSaveMark.size());
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = stem + randomChars();
        // Readable by nobody else until it has the old file's permissions.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                    target.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    // Owner, group and permissions are kept where the file system has them (in that order: a
    // change of owner clears some permission bits); one without them (FAT) still saves. Only root
    // may give a file to another user: anyone else keeps what they may (the group, at most).
    if (target.exists) {
        struct stat made {};
        if (::fstat(fd, &made) == 0 && (made.st_uid != target.owner || made.st_gid != target.group))
            (void)::fchown(fd, target.owner, target.group);
        (void)::fchmod(fd, target.mode & 0777);
    } else {
        giveToFolderOwner(fd, folderOf(target.path));
    }
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(temp.constData());
    return error;
}

// A rename is on the disk once its folder is: without this, a crash soon after a save could bring
// the old file back. The file itself is already whole under its new name, so a failure here does
// not undo the save.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    FileRead r;
    const QByteArray name = QFile::encodeName(path);
    // The type is known before opening: opening a pipe for reading waits for a writer.
    struct stat st {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0) {
        r.status = (name.isEmpty() || errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing
                                                                           : FileReadStatus::Failed;
        return r;
    }
    if (const FileReadStatus type = statusOfType(st.st_mode); type != FileReadStatus::Ok) {
        r.status = type;
        return r;
    }
    // Without waiting even if the name was replaced by a pipe meanwhile; the type is then checked
    // again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed;
        return r;
    }
    r.status = FileReadStatus::Failed;
    if (::fstat(fd, &st) == 0) r.status = statusOfType(st.st_mode);
    if (r.status == FileReadStatus::Ok) {
        // One byte beyond the limit is enough to know the file is too large. The reported size
        // only sizes the first buffer: the reads decide how much there is.
        const qint64 most = std::max<qint64>(maxBytes, 0) + 1;
        QByteArray bytes(qsizetype(std::clamp<qint64>(qint64(st.st_size) + 1, 1, most)), Qt::Uninitialized);
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got >= most) break;
                bytes.resize(qsizetype(std::min<qint64>(most, std::max<qint64>(4096, 2 * qint64(got)))));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = FileReadStatus::Failed;
                break;
            }
            if (n == 0) break;
            got += n;
        }
        if (got > maxBytes) r.status = FileReadStatus::Failed;
        bytes.truncate(got);
        if (r.status == FileReadStatus::Ok) r.bytes = std::move(bytes);
    }
    ::close(fd);
    return r;
}

bool makeFolders(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    for (QString at = clean; !QFileInfo(at).exists();) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at) break;
        at = up;
    }
    for (const QString& made : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(made);
        if (::mkdir(name.constData(), 0777) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        giveToFolderOwner(fd, folderOf(name));
        ::close(fd);
    }
    return QFileInfo(clean).isDir();
}

// ---------------------------------------------------------------------------------------------
// FileLock

struct FileLock::Impl {
    QByteArray path;
    int fd = -1;       // the open lock, held for as long as it is open
    bool ours = false; // a lock file of ours, removed when let go (not a folder or a file of other names)
    pid_t holder = 0;  // the process that took it (a forked child shares the descriptor)
    dev_t device = 0;
    ino_t inode = 0;
};

FileLock::FileLock(const QString& fileName)
    : d(std::make_unique<Impl>())
{
    d->path = QFile::encodeName(fileName);
}

FileLock::~FileLock()
{
    unlock();
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the name of what stands in the lock's place when it is still `seen` (a link, a pipe,
// a socket or a device): the name only, never what a link points to. One program at a time, under
// the kernel's lock on the folder, so that none removes a lock file another has made meanwhile.
bool removeForeign(const QByteArray& path, const struct stat& seen)
{
    const int folder = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    int locked = -1;
    do {
        locked = ::flock(folder, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    bool removed = locked == 0;
    // Of the same kind as well: a lock file made meanwhile may have the number the removed one had.
    struct stat now {};
    if (removed && ::lstat(path.constData(), &now) == 0 && sameFile(now, seen) &&
        (now.st_mode & S_IFMT) == (seen.st_mode & S_IFMT))
        removed = ::unlink(path.constData()) == 0;
    ::close(folder); // lets the folder's lock go
    return removed;
}

} // namespace

// What the file says is only for the reader: the lock is the kernel's.
FileLock::Result FileLock::tryLock()
{
    if (d->fd >= 0) return Result::Held;
    const QByteArray& path = d->path;
    // The name is let go by removing it: one opened just before that is given up and opened again.
    for (int attempt = 0; attempt < 64; ++attempt) {
        struct stat named {};
        bool folder = false;
        if (::lstat(path.constData(), &named) == 0) {
            folder = S_ISDIR(named.st_mode);
            if (!folder && !S_ISREG(named.st_mode)) {
                // A link, pipe, socket or device is nothing of ours to follow or to write to.
                if (!removeForeign(path, named)) return Result::Failed;
                continue;
            }
        } else if (errno != ENOENT) {
            return Result::Failed;
        }
        // A folder in the lock's place is not ours to remove: the lock is held on the folder itself.
        bool created = false;
        int fd = -1;
        if (folder) {
            fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        } else {
            constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST) fd = ::open(path.constData(), O_RDWR | kFlags);
            // A lock file that this user may read but not write still takes the lock.
            if (fd < 0 && errno == EACCES) fd = ::open(path.constData(), O_RDONLY | kFlags);
        }
        if (fd < 0) {
            // The name changed kind since it was looked at: look again.
            const int error = errno;
            if (error == ELOOP || error == ENOTDIR || error == EISDIR || error == ENOENT || error == ENXIO)
                continue;
            return Result::Failed; // a full disk, a folder that cannot be written
        }
        struct stat held {};
        if (::fstat(fd, &held) != 0 || (S_ISDIR(held.st_mode) != folder) ||
            (!folder && !S_ISREG(held.st_mode))) {
            ::close(fd);
            continue;
        }
        if (created) giveToFolderOwner(fd, folderOf(path));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EINTR) continue;
            return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Failed;
        }
        // Still the lock's name? A program that let go removed it after this one opened it.
        struct stat now {};
        if (::lstat(path.constData(), &now) != 0 || !sameFile(now, held)) {
            ::close(fd);
            continue;
        }
        d->fd = fd;
        d->ours = !folder && held.st_nlink == 1;
        d->holder = ::getpid();
        d->device = held.st_dev;
        d->inode = held.st_ino;
        // A stale lock is replaced by this program's: its process number for the reader. A file
        // with other names is someone's data and stays as it is; a full disk leaves the file empty.
        // The lock holds all the same.
        if (d->ours && ::ftruncate(fd, 0) == 0) {
            const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n';
            [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
        }
        return Result::Held;
    }
    return Result::Failed;
}

bool FileLock::isLocked() const
{
    return d->fd >= 0;
}

void FileLock::unlock()
{
    if (d->fd < 0) return;
    // Removed while still held, so that a program that opened it meanwhile sees it gone and opens
    // the name afresh. A forked child only closes its copy of the descriptor: the lock stays its
    // parent's.
    if (d->ours && d->holder == ::getpid()) {
        struct stat now {};
        if (::lstat(d->path.constData(), &now) == 0 && now.st_dev == d->device && now.st_ino == d->inode)
            ::unlink(d->path.constData());
    }
    ::close(d->fd);
    d->fd = -1;
}

QString FileLock::fileName() const
{
    return QFile::decodeName(d->path);
}

void writesFailAtFileSizeLimit()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool isSaveLeftover(const QString& name, const QString& fileName)
{
    const qsizetype stem = fileName.size() + kSaveMark.size();
    if (fileName.isEmpty() || name.size() != stem + kRandomChars || !name.startsWith(fileName) ||
        QStringView(name).sliced(fileName.size(), kSaveMark.size()) != kSaveMark)
        return false;
    for (qsizetype i = stem; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    }
    return true;
}

FileSaveStatus saveFileWhole(const QString& path, QByteArrayView bytes)
{
    const std::optional<SaveTarget> target = saveTargetOf(QFile::encodeName(path));
    if (!target) return FileSaveStatus::Failed;
    const QByteArray folder = folderOf(target->path);
    const QByteArray fileName = lastPartOf(target->path);
    if (fileName.isEmpty()) return FileSaveStatus::Failed;
    // A file we may not write is not replaced behind its owner's back.
    if (target->exists && ::faccessat(AT_FDCWD, target->path.constData(), W_OK, AT_EACCESS) != 0)
        return FileSaveStatus::Failed;
    removeLeftovers(folder, fileName);
    QByteArray temp;
    if (const int error = writeTemporary(*target, bytes, temp); error != 0) return saveFailure(error);
    if (::rename(temp.constData(), target->path.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return saveFailure(error);
    }
    syncFolder(folder);
    return FileSaveStatus::Ok;
}

} // namespace platform
