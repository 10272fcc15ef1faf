// kavelo-screenshots FOLDER: starts Kavelo's windows one by one, saves a PNG
// of each into FOLDER (startmenu.png, splash.png and every registered window
// under its screenshot name: about.png, help.png, main.png, box.png, ...),
// and prints the start-up figures: the time from the process start to
// the first paint of the start menu (the splash skipped) and the peak memory
// after every window has been opened. scripts/screenshots runs it under Xvfb.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cstdio>
#include <memory>

#include "analysis/analysiswindow.h"
#include "construction/boxdimensionswindow.h"
#include "crossover/crossoverwindow.h"
#include "files/printpage.h"
#include "files/printpreviewwindow.h"
#include "mainwindow/mainwindow.h"
#include "shell/application.h"
#include "shell/programwindows.h"
#include "shell/splashwindow.h"

namespace {

// Seconds since this process started, from the kernel's records (Linux);
// negative where they are not available.
double secondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Field 22 (starttime, clock ticks since boot) follows the command name
    // in parentheses, which may hold blanks.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = 100.0;  // USER_HZ on Linux
    if (fields.size() < 20) {
        return -1;
    }
    const double started = fields.at(19).toDouble() / ticks;
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return now - started;
}

QString peakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return QStringLiteral("?");
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return QString::fromLatin1(line.mid(6).trimmed());
        }
    }
    return QStringLiteral("?");
}

/// Reports the first paint of a widget.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && onPaint_) {
            auto call = std::move(onPaint_);
            onPaint_ = nullptr;
            call();
        }
        return false;
    }

private:
    std::function<void()> onPaint_;
};

bool save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    window.raise();
    // Let the window be laid out and painted.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(QDir::toNativeSeparators(path)));
    window.hide();
    return ok;
}

/// The main window with a saved curve beside the current one, with the
/// tolerance band, and with a closed box, as a builder sees them while
/// comparing designs.
template <typename Shoot>
void shootMainStates(kavelo::MainWindow& main, kavelo::DesignHost& host, kavelo::BoxFields& box,
                     kavelo::Design& design, Shoot shoot) {
    box.selectBoxType(kavelo::kBassReflexBox);
    main.saveCurrentCurve();
    design.boxVolume = 60;
    design.boxTuning = 38;
    box.fillFromDesign();
    if (auto* saved = main.findChild<QCheckBox*>(QStringLiteral("showBcheck"))) {
        saved->setChecked(true);
    }
    main.recalculate();
    shoot(main, QStringLiteral("main-saved"));
    // The tolerance band behind the current curve, with the default spreads.
    host.setToleranceBand(kavelo::ToleranceSpreads{});
    main.recalculate();
    shoot(main, QStringLiteral("main-band"));
    host.setToleranceBand(std::nullopt);
    design.boxVolume = 50;
    box.fillFromDesign();
    box.selectBoxType(kavelo::kClosedBox);
    shoot(main, QStringLiteral("main-closed"));
}

/// Each page of the crossover window with its list computed from the
/// defaults, the crossover page for a fourth-order Linkwitz-Riley high pass.
template <typename Shoot>
void shootCrossoverPages(kavelo::CrossoverWindow& window, Shoot shoot) {
    window.findChild<QComboBox*>(QStringLiteral("combobranthet"))->setCurrentIndex(3);
    window.findChild<QListWidget*>(QStringLiteral("listavstämn"))->setCurrentRow(1);
    window.findChild<QRadioButton*>(QStringLiteral("opthögpass"))->setChecked(true);
    const char* pages[][2] = {{"Command3", "crossover-section"},
                              {"Command4", "crossover-lpad"},
                              {"Command5", "crossover-conjugate"},
                              {"Command8", "crossover-notch"}};
    for (int page = 0; page < 4; ++page) {
        window.selectPage(page);
        window.findChild<QAbstractButton*>(QString::fromLatin1(pages[page][0]))->click();
        QCoreApplication::processEvents();  // "Beräkna" computes from the event loop
        shoot(window, QString::fromLatin1(pages[page][1]));
    }
}

/// The box dimension window's result panel for each kind, with the worked
/// examples' values, so the measures on the sketches can be read.
template <typename Shoot>
void shootDimensionStates(kavelo::Services& services, Shoot shoot) {
    kavelo::BoxDimensionsWindow window(services);
    const auto put = [&window](const char* field, const char* text) {
        if (auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(field))) {
            edit->setText(QString::fromUtf8(text));
        }
    };
    const std::pair<kavelo::BoxKind, const char*> kinds[] = {
        {kavelo::BoxKind::Closed, "dimensions-closed"},
        {kavelo::BoxKind::BassReflex, "dimensions-reflex"},
        {kavelo::BoxKind::Bandpass, "dimensions-bandpass"},
        {kavelo::BoxKind::Octagon, "dimensions-octagon"},
    };
    for (const auto& [kind, name] : kinds) {
        window.show();  // takes the design over, as each opening does
        window.selectKind(kind);
        if (kind == kavelo::BoxKind::Bandpass) {
            put("txtnettovolym_bp1", "30");
            put("txtnettovolym_bp2", "20");
            put("txtrörantal_bp1", "0");
        }
        window.showResult();
        shoot(window, QString::fromUtf8(name));
    }
}

/// The preview of the printed page (the main window's design beside its
/// saved curve, with a free text of two lines) and the saved-curve window.
template <typename Shoot>
void shootSavedDesign(kavelo::Application& app, Shoot shoot) {
    kavelo::Services& services = app;
    const kavelo::CurveChoice* curves = services.designHost().curveChoice();
    const auto content = kavelo::printPageContent(services.design(), {true, true},
                                                  "Till snickaren: 19 mm MDF, invändiga mått.\n"
                                                  "Röret limmas i frontbaffeln.");
    if (!curves || !content) {
        return;
    }
    kavelo::PrintPreviewWindow page(curves->diagram(), *content);
    shoot(page, QStringLiteral("printpreview"));
    // The saved-curve window with a curve saved beside the current design.
    if (const kavelo::WindowEntry* saved = app.registry().find(kavelo::WindowId::SavedCurve)) {
        if (const std::unique_ptr<QWidget> w = saved->create(app)) {
            shoot(*w, QStringLiteral("savedcurve-saved"));
        }
    }
}

/// The analysis window with each of its curves ("analysis-excursion.png",
/// ...), for an element with Xmax and Pe given.
template <typename Shoot>
void shootAnalysisCurves(kavelo::Application& app, Shoot shoot) {
    kavelo::Services& services = app;
    auto* window =
        qobject_cast<kavelo::AnalysisWindow*>(services.keptWindow(kavelo::WindowId::Analysis));
    if (!window) {
        return;
    }
    kavelo::Design& d = services.design();
    d.elemXmax = 6;
    d.elemPe = 150;
    d.elemLe = 1.2f;
    services.designHost().recalculate();
    window->resize(1000, 760);
    for (const auto& info : kavelo::analysisQuantities()) {
        window->showQuantity(info.quantity);
        shoot(*window, QStringLiteral("analysis-") + QString::fromUtf8(info.cliName));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication qt(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    // The start as the program does it, with the splash's two seconds left out.
    kavelo::ApplicationOptions options;
    options.splashMilliseconds = 0;
    options.random = [] { return 0.32; };
    // A folder of its own for kavelo.ini and calc.ini: the user's stay as they are.
    QTemporaryDir config;
    options.configFolder = config.path();
    kavelo::Application app(options);
    app.registerWindows(kavelo::registerProgramWindows);
    FirstPaint painted([&] {
        std::printf("start menu painted: %.0f ms after main(), %.2f s after the process start\n",
                    double(sinceMain.nsecsElapsed()) / 1e6, secondsSinceProcessStart());
    });
    app.startMenu().installEventFilter(&painted);
    app.start();

    int failures = 0;
    QTimer::singleShot(0, &app, [&] {
        auto shoot = [&](QWidget& w, const QString& name) {
            failures += save(w, folder, name) ? 0 : 1;
        };
        shoot(app.startMenu(), QStringLiteral("startmenu"));
        {
            kavelo::SplashWindow splash;
            shoot(splash, QStringLiteral("splash"));
        }
        // The help window at the box window's topic.
        app.design().helpTopic = kavelo::helpTopicNumber(kavelo::HelpTopic::BoxParameters);
        for (const kavelo::WindowEntry& entry : app.registry().entries()) {
            if (entry.screenshotName.isEmpty()) {
                continue;
            }
            const auto shootEntry = [&](QWidget& w) {
                if (entry.screenshotState) {
                    entry.screenshotState(w);
                }
                shoot(w, entry.screenshotName);
            };
            if (entry.lifetime == kavelo::WindowLifetime::KeptAlive) {
                if (QWidget* w = app.keptWindow(entry.id)) {
                    shootEntry(*w);
                }
            } else if (std::unique_ptr<QWidget> w = entry.create(app)) {
                shootEntry(*w);
            }
        }
        if (const kavelo::WindowEntry* crossover =
                app.registry().find(kavelo::WindowId::Crossover)) {
            const std::unique_ptr<QWidget> w = crossover->create(app);
            if (auto* window = qobject_cast<kavelo::CrossoverWindow*>(w.get())) {
                shootCrossoverPages(*window, shoot);
            }
        }
        // The main window in three more states a builder meets.
        auto* main = qobject_cast<kavelo::MainWindow*>(app.keptWindow(kavelo::WindowId::Main));
        if (kavelo::BoxFields* box = app.designHost().boxFields(); main && box) {
            shootMainStates(*main, app.designHost(), *box, app.design(), shoot);
        }
        shootSavedDesign(app, shoot);
        shootAnalysisCurves(app, shoot);
        shootDimensionStates(app, shoot);
        std::printf("peak memory after opening every window: %s\n", qPrintable(peakMemory()));
        app.quit();
    });
    const int rc = QApplication::exec();
    return failures == 0 ? rc : 1;
}
