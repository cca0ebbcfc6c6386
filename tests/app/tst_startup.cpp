// Whole runs from the command line to the end of the process: the language of the first
// argument, the window captions, and the two ways a run ends (closing the main window, a
// critical error), each with the real dialogs answered the way a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <utility>

#include "app/critical_error.h"
#include "app/design_host.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/surface/design_surface.h"
#include "app/user_prompts.h"
#include "dictionary/data_folder.h"

using namespace dd::gui;

namespace {

// Stands in for the user of a run: answers every dialog the run opens, noting what it asked
// ("title|text" of a message box, the title of another dialog), and once the main window
// shows, does `onMainWindow` with it.
class User : public QObject {
public:
    User() { qApp->installEventFilter(this); }
    ~User() override { qApp->removeEventFilter(this); }

    QStringList asked;
    QList<QMessageBox::StandardButton> answers; // taken from the front; OK when none is left
    std::function<void(MainWindow &)> onMainWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        else if (auto *main = qobject_cast<MainWindow *>(watched); main && onMainWindow)
            QTimer::singleShot(0, main, [this, main] { std::exchange(onMainWindow, {})(*main); });
        return false;
    }

private:
    void answer(QDialog *dialog)
    {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            asked << dialog->windowTitle();
            dialog->reject();
            return;
        }
        asked << box->windowTitle() + QLatin1Char('|') + box->text();
        // A box without the planned answer is still closed, so the run can go on to fail.
        QAbstractButton *button = box->button(answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst());
        (button ? button : box->buttons().constFirst())->click();
    }
};

// Ends an event loop that would otherwise go on, so a run that does not end fails instead of hanging.
class Deadline {
public:
    Deadline()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(kMissed); });
        m_timer.start(10000);
    }
    static constexpr int kMissed = 99;

private:
    QTimer m_timer;
};

class Thrower : public QObject {
protected:
    bool event(QEvent *) override { throw std::runtime_error("handler failed"); }
};

DesignerApplication &app() { return *qobject_cast<DesignerApplication *>(QCoreApplication::instance()); }

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { dd::setDataFolder(m_dir.path()); }
    void cleanupTestCase() { dd::setDataFolder(QString()); }
    void onlyTheFirstArgumentNamesTheLanguage_data();
    void onlyTheFirstArgumentNamesTheLanguage();
    void captionsCarryNoApplicationTitle();
    void closingTheMainWindowEndsTheRun();
    void criticalErrorEndsTheRun();
    void plainMessagesCarryTheApplicationTitle();

private:
    QTemporaryDir m_dir;
};

void StartupTest::onlyTheFirstArgumentNamesTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption"); // empty: the Login dialog was asked
    QTest::newRow("first, any case") << QStringList{"-language=oohg"} << " Designer OOHG";
    QTest::newRow("later ones do not matter") << QStringList{"-LANGUAGE=ADVPL", "-LANGUAGE=OOHG"}
                                              << " Designer ADVPL";
    QTest::newRow("after a design file") << QStringList{"x.afm", "-LANGUAGE=OOHG"} << "";
    QTest::newRow("after the screenshot option")
        << QStringList{"--screenshot", m_dir.filePath(QStringLiteral("x.png")), "-LANGUAGE=ADVPL"} << "";
}

void StartupTest::onlyTheFirstArgumentNamesTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    User user;
    QString shownCaption;
    user.onMainWindow = [&shownCaption](MainWindow &main) {
        shownCaption = main.windowTitle();
        main.close();
    };
    user.answers = {QMessageBox::No}; // do not save
    Deadline deadline;
    QCOMPARE(runDesigner(app(), arguments), 0);
    if (caption.isEmpty()) {
        // Esc in the Login dialog ends the run before any window.
        QCOMPARE(user.asked, QStringList{QStringLiteral("Login")});
        QVERIFY(shownCaption.isEmpty());
    } else {
        QVERIFY(!user.asked.contains(QStringLiteral("Login")));
        QCOMPARE(shownCaption, caption);
    }
}

void StartupTest::captionsCarryNoApplicationTitle()
{
    User user;
    QString mainCaption, designCaption, displayName;
    user.onMainWindow = [&](MainWindow &main) {
        mainCaption = main.windowTitle();
        designCaption = designWindowWidget(*main.host().surface())->windowTitle();
        // A display name would be appended to every caption by the window system.
        displayName = QGuiApplication::applicationDisplayName();
        main.close();
    };
    user.answers = {QMessageBox::No};
    Deadline deadline;
    QCOMPARE(runDesigner(app(), {"-LANGUAGE=ADVPL"}), 0);
    QCOMPARE(mainCaption, QStringLiteral(" Designer ADVPL"));
    QCOMPARE(designCaption, QStringLiteral("oDlg1"));
    QVERIFY2(!displayName.contains(QStringLiteral("Designer...")), qPrintable(displayName));
}

void StartupTest::closingTheMainWindowEndsTheRun()
{
    User user;
    user.onMainWindow = [](MainWindow &main) {
        main.close(); // Cancel: the run goes on
        QVERIFY(main.isVisible());
        main.close();
    };
    user.answers = {QMessageBox::Cancel, QMessageBox::No};
    Deadline deadline;
    QCOMPARE(runDesigner(app(), {"-LANGUAGE=ADVPL"}), 0);
    const QString question = QStringLiteral("Confirm|Save current MSDialog ?");
    QCOMPARE(user.asked, (QStringList{question, question}));
}

void StartupTest::criticalErrorEndsTheRun()
{
    User user;
    Thrower thrower;
    user.onMainWindow = [&thrower](MainWindow &) { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); };
    Deadline deadline;
    QCOMPARE(runDesigner(app(), {"-LANGUAGE=ADVPL"}), 1);
    // The report alone: nothing asks to save the design (it went to the recovery file).
    QCOMPARE(user.asked.size(), 1);
    QVERIFY(user.asked[0].startsWith(QStringLiteral("Error|Critical Error. handler failed\r")));
    QVERIFY(user.asked[0].contains(QStringLiteral("oDlg1.recovered.afm")));
}

void StartupTest::plainMessagesCarryTheApplicationTitle()
{
    User user;
    QtMessageBoxes messages(nullptr);
    messages.information(QString(), QStringLiteral("Op\u00e3o ainda n\u00e3o implementada."));
    messages.information(QStringLiteral("Own title"), QStringLiteral("text"));
    QCOMPARE(user.asked, (QStringList{QStringLiteral(" Designer...|Op\u00e3o ainda n\u00e3o implementada."),
                                      QStringLiteral("Own title|text")}));
}

// The application class of the designer, as the executable makes it.
int main(int argc, char **argv)
{
    DesignerApplication application(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
