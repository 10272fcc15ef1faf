// Built only by the test core_rejects_qt_include, which expects this to fail:
// kavelo_core has no Qt on its include path.
#include <QString>

int main() {
    return QString().size();
}
