// The real program, started as a player starts it, each copy in a folder of its own: a stop at
// any moment of start-up ends it after saving, and a second copy on the same player files says
// so and ends without touching them, while a lock left by a killed copy stops nobody.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>

namespace {

// Long enough for a sanitizer build on a busy machine; only a program that hangs reaches it.
constexpr int kPatienceMs = 120000;

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kPatienceMs) return false;
        QThread::msleep(20);
    }
    return true;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        folder_ = root_.path() + QStringLiteral("/game/");
        ASSERT_TRUE(QDir().mkpath(folder_));
        // The program's folder is the one it lies in: a copy of it of its own keeps the build's
        // folder and every other test's files out of reach.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRANNOCK_PROGRAM), folder_ + QStringLiteral("brannock")));
    }

    void TearDown() override
    {
        for (auto& p : processes_)
            if (p->state() != QProcess::NotRunning) {
                ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
                p->kill();
                p->waitForFinished(kPatienceMs);
            }
    }

    QProcess& Start()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root_.path() + QStringLiteral("/data"));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(folder_);
        p->start(folder_ + QStringLiteral("brannock"), {});
        EXPECT_TRUE(p->waitForStarted(kPatienceMs));
        processes_.push_back(std::move(p));
        return *processes_.back();
    }

    QString Settings() const
    {
        return QString::fromUtf8(Read(root_.path() + QStringLiteral("/config/Brannock/Brannock.conf")));
    }
    QString LockPath() const { return folder_ + QStringLiteral("Brannock.lock"); }
    // The process the lock file names.
    qint64 LockOwner() const { return Read(LockPath()).split('\n').value(0).trimmed().toLongLong(); }

    // Every file of the program's folder but the program and the lock, with its bytes.
    QMap<QString, QByteArray> PlayerFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden))
            if (name != QLatin1String("brannock") && !name.startsWith(QLatin1String("Brannock.lock")))
                files.insert(name, Read(folder_ + name));
        return files;
    }

    static void Signal(QProcess& p, int sig) { ::kill(static_cast<pid_t>(p.processId()), sig); }

    // Ends on its own within the patience, normally and cleanly (no sanitizer report either).
    static void ExpectEndsCleanly(QProcess& p)
    {
        ASSERT_TRUE(p.waitForFinished(kPatienceMs)) << "the program did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    QTemporaryDir root_;
    QString folder_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// A stop that came before the event loop ran used to be lost: the save ran, then the process
// idled without a window and ignored every later stop.
TEST_F(ProgramTest, AStopDuringStartUpEndsTheProgramAfterItSaves)
{
    for (const int extraMs : {0, 150, 600}) {
        SCOPED_TRACE(extraMs);
        // A first start each time: no player files, no settings.
        for (const QString& name : PlayerFiles().keys()) QFile::remove(folder_ + name);
        QFile::remove(root_.path() + QStringLiteral("/config/Brannock/Brannock.conf"));

        QProcess& p = Start();
        // The program notes its folder at the very start of its set-up.
        ASSERT_TRUE(WaitFor([this] { return Settings().contains(QStringLiteral("Dir=")); }));
        QThread::msleep(static_cast<unsigned long>(extraMs));
        Signal(p, SIGTERM);
        ExpectEndsCleanly(p);
        // What the end saves is there, for one whole player.
        EXPECT_TRUE(Settings().contains(QStringLiteral("Name=Player 1")));
        EXPECT_EQ(QFileInfo(folder_ + QStringLiteral("cmu.dat")).size(), 4080);
        EXPECT_TRUE(QFileInfo::exists(folder_ + QStringLiteral("Player 1 scores.txt")));
    }
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFilesSaysSoAndEndsWithoutTouchingThem)
{
    // A first run leaves the player's files.
    {
        QProcess& first = Start();
        ASSERT_TRUE(WaitFor([this] { return Settings().contains(QStringLiteral("Dir=")); }));
        Signal(first, SIGTERM);
        ExpectEndsCleanly(first);
    }
    ASSERT_FALSE(QFileInfo::exists(LockPath())) << "the lock outlived its copy";

    QProcess& running = Start();
    ASSERT_TRUE(WaitFor([&] { return LockOwner() == running.processId(); }));
    // Held still, the running copy writes nothing while the second one starts.
    Signal(running, SIGSTOP);
    const QMap<QString, QByteArray> before = PlayerFiles();
    ASSERT_TRUE(before.contains(QStringLiteral("cmu.dat")));

    QProcess& second = Start();
    QByteArray said;
    ASSERT_TRUE(WaitFor([&] {
        second.waitForReadyRead(50);
        said += second.readAllStandardError();
        return said.contains("already open");
    })) << said.toStdString();
    EXPECT_TRUE(said.contains((QDir::toNativeSeparators(QDir::cleanPath(folder_)) + QStringLiteral(".")).toUtf8()));
    // Its message box waits for the player; a stop ends it as well.
    Signal(second, SIGTERM);
    ExpectEndsCleanly(second);
    EXPECT_EQ(PlayerFiles(), before);
    EXPECT_EQ(LockOwner(), running.processId());

    Signal(running, SIGCONT);
    Signal(running, SIGTERM);
    ExpectEndsCleanly(running);
}

TEST_F(ProgramTest, ALockLeftByAKilledCopyDoesNotStopTheNextStart)
{
    QProcess& killed = Start();
    ASSERT_TRUE(WaitFor([&] { return LockOwner() == killed.processId(); }));
    Signal(killed, SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(kPatienceMs));
    ASSERT_TRUE(QFileInfo::exists(LockPath()));

    QProcess& next = Start();
    ASSERT_TRUE(WaitFor([&] { return LockOwner() == next.processId() || next.state() == QProcess::NotRunning; }));
    EXPECT_EQ(next.state(), QProcess::Running) << next.readAllStandardError().toStdString();
    Signal(next, SIGTERM);
    ExpectEndsCleanly(next);
    EXPECT_FALSE(next.readAllStandardError().contains("already open"));
}

}  // namespace
