#pragma once
// The element data view ("Elementdata"): the parameters of the element in the
// design, read only, with the total Q corrected for a series resistance, and
// the reference efficiency and sensitivity when Qms and Qes are in use.
// Created once and only hidden; it follows every recalculation, so a new
// element shows at once.

#include <QDialog>

#include <memory>

namespace Ui {
class ElementDataWindow;
}

namespace kavelo {

struct Design;
class Services;

class ElementDataWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ElementDataWindow(Services& services, QWidget* parent = nullptr);
    ~ElementDataWindow() override;

    /// "OK", Escape and the close box: recalculate and hide.
    void accept() override;
    void reject() override;

protected:
    /// Each showing: the values, the corrected Q (into elemQtsCorr), a
    /// recalculation, the efficiency and sensitivity.
    void showEvent(QShowEvent* event) override;

private:
    /// The element's values, its corrected Q and, with Qms and Qes in use,
    /// its efficiency and sensitivity (which otherwise keep their texts).
    void showValues();

    std::unique_ptr<Ui::ElementDataWindow> ui_;
    Services& services_;
    Design& design_;
};

}  // namespace kavelo
