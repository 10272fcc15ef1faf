// A builder's element folder with 10 000 element files, generated into a
// temporary folder: showing the folder in the folder panel (the file list
// filled and sorted), one preview in the element picker, and one press of
// the Down key in the picker's list (which previews the next element).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>

#include "core/numbertext.h"
#include "core/textfile.h"
#include "files/elementfile.h"
#include "files/elementpickerwindow.h"
#include "files/registration.h"
#include "support/testhost.h"
#include "widgets/folderpanel.h"

namespace {

using namespace kavelo;

constexpr int kFiles = 10000;

/// The folder, made once for all benchmarks.
QString elementFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int i = 0; i < kFiles; ++i) {
            ElementRecord e;
            e.model = "Element " + std::to_string(i);
            e.fs = 20.0f + static_cast<float>(i % 50);
            e.vas = 30.0f + static_cast<float>(i % 70);
            e.qts = 0.35f;
            e.qms = 2.9f;
            e.qes = 0.4f;
            e.re = 5.6f;
            e.useQmsQes = kTrue;
            QFile f(dir.filePath(QStringLiteral("element%1.elm").arg(i)));
            if (!f.open(QIODevice::WriteOnly)) {
                return false;
            }
            const std::string text = joinCrLf(elementFileLines(e));
            f.write(text.data(), static_cast<qint64>(text.size()));
        }
        return true;
    }();
    if (!made) {
        qFatal("cannot make the element folder");
    }
    return dir.path();
}

void BM_ShowFolderOf10000Elements(benchmark::State& state) {
    TestHost host;
    QWidget window;
    QComboBox drives(&window);
    QListWidget folders(&window);
    QListWidget files(&window);
    FolderPanel panel(&drives, &folders, &files, host.messages(), QStringLiteral("*.elm"),
                      QDir::tempPath());
    const QString folder = elementFolder();
    for (auto _ : state) {
        panel.setFolder(folder);
        benchmark::DoNotOptimize(files.count());
    }
    if (files.count() != kFiles) {
        state.SkipWithError("not every file was listed");
    }
}
BENCHMARK(BM_ShowFolderOf10000Elements)->Unit(benchmark::kMillisecond);

struct Picker {
    Picker() {
        registerFileWindows(host.registry());
        window = host.create(WindowId::ElementPicker);
        picker = qobject_cast<ElementPickerWindow*>(window.get());
        picker->folderPanel().setFolder(elementFolder());
        picker->show();
        list = picker->findChild<QListWidget*>(QStringLiteral("fillista"));
    }
    TestHost host;
    std::unique_ptr<QWidget> window;
    ElementPickerWindow* picker = nullptr;
    QListWidget* list = nullptr;
};

// The picker fills its own list as well as the panel's hidden one (from an
// empty folder, as a user comes to the element folder).
void BM_PickerShowsFolderOf10000Elements(benchmark::State& state) {
    Picker p;
    const QTemporaryDir empty;
    for (auto _ : state) {
        p.picker->folderPanel().setFolder(empty.path());
        p.picker->folderPanel().setFolder(elementFolder());
        benchmark::DoNotOptimize(p.list->count());
    }
    if (p.list->count() != kFiles) {
        state.SkipWithError("not every file was listed");
    }
}
BENCHMARK(BM_PickerShowsFolderOf10000Elements)->Unit(benchmark::kMillisecond);

void BM_PreviewOneElement(benchmark::State& state) {
    Picker p;
    int i = 0;
    for (auto _ : state) {
        p.picker->preview(QStringLiteral("element%1.elm").arg(i));
        i = (i + 1) % kFiles;
    }
}
BENCHMARK(BM_PreviewOneElement)->Unit(benchmark::kMicrosecond);

void BM_DownKeyInPickerList(benchmark::State& state) {
    Picker p;
    p.list->setFocus();
    p.list->setCurrentRow(0);
    for (auto _ : state) {
        if (p.list->currentRow() == p.list->count() - 1) {
            p.list->setCurrentRow(0);
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(p.list, &down);
        QCoreApplication::processEvents();  // the list and the preview repainted
    }
}
BENCHMARK(BM_DownKeyInPickerList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setDecimalSeparator(',');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
