#pragma once
// The box parameters window ("Låda"): the box type, the box's own numbers
// (volume, tuning and box loss Q, or the two bandpass chambers), the number
// of elements and isobaric coupling. Every accepted value goes straight into
// the design and the main window recalculates, so the curve follows the
// user's typing. After each recalculation of a bass reflex design the volume
// and tuning fields turn light red when they are off. The window is created
// once and only hidden, so its fields keep their texts for the whole run.

#include <QDialog>

#include <functional>
#include <memory>

#include "core/designstate.h"
#include "core/response.h"
#include "core/summary.h"
#include "widgets/designhost.h"
#include "widgets/windowid.h"

class QLineEdit;
class QRadioButton;

namespace Ui {
class BoxWindow;
}

namespace kavelo {

class Messages;
class NumericFields;
class Services;

class BoxWindow final : public QDialog, public BoxFields {
    Q_OBJECT
public:
    /// The first load: boxLossQ becomes 7, the lists are filled without a
    /// selection, the volume and tuning fields show the design's values, and
    /// the design's volume and tuning are rounded to one decimal.
    /// It joins the design host: the main window reaches its fields there,
    /// and every recalculation shows its computed values (showComputed).
    explicit BoxWindow(Services& services, QWidget* parent = nullptr);
    ~BoxWindow() override;

    /// The texts of boxvoltext and boxrestext, which the summary line quotes.
    BoxFieldTexts fieldTexts() const override;
    /// After each recalculation: the closed box's Qtc into boxrestext (its text
    /// change copies it to closedQtc while "Sluten" is selected), bandpass 1's
    /// rear Qtc into txtFr, and the summary's colours of boxrestext/boxvoltext.
    void showComputed(const ResponseResult& result);
    /// Selects a box type through the hidden list combolådtyp (runs the type
    /// switch when that type's option button was not selected yet).
    void selectBoxType(int boxType) override;
    /// Writes the field texts, Check1 and comboantelem from the design.
    void fillFromDesign() override;
    /// Whether the type list / the element-count list has a selection (the
    /// main window selects "Basreflex" and "1" when they have none).
    bool hasTypeSelection() const override;
    bool hasCountSelection() const override;
    /// Selects an element count (1 to 9) as if the user had chosen it: the
    /// design takes it and the main window recalculates.
    void selectElementCount(int count) override;

    /// "OK" and the close box: settle the field being typed in, recalculate
    /// and hide (the window is never destroyed by closing).
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpFields();
    void connectControls();

    QRadioButton* optionOf(int boxType) const;
    bool isClosedSelected() const;
    void switchType(int boxType);
    void setListIndex(int index);
    void showPicture(int boxType);
    void refreshLinks();
    void rewriteVolumeAndTuning();
    void showCountCaption();

    void chooseCount(int index);
    void toggleIsobaric();
    void suggestTuning();
    void followLink(WindowId window);

    std::unique_ptr<Ui::BoxWindow> ui_;
    Services& services_;
    Design& design_;
    Messages& messages_;
    DesignHost& host_;
    NumericFields* fields_ = nullptr;  // owned by the window (a QObject child)
};

}  // namespace kavelo
