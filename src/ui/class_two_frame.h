// The class-II residuary frame of the case window: twelve check boxes in
// three columns of four, in their order of succession, with an Urdu and an
// Arabic overlay over each column's captions (the check squares stay
// visible), and the help picture.
#pragma once

#include <QGroupBox>

#include <array>

#include "case/case_record.h"
#include "ui/caption_language.h"

class QCheckBox;
class QLabel;

namespace qismora::ui {

class ActiveLabel;

// One column of four check boxes with its two overlays.
class ClassTwoColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int Rows = 4;

    ClassTwoColumn(int firstIndex, QWidget* parent = nullptr);

    QCheckBox* checkBox(int row) const { return boxes_[row]; }
    QWidget* urduOverlay() const { return urdu_; }
    QWidget* arabicOverlay() const { return arabic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeOverlay(const QString& name, const QFont& font, QString (*caption)(int), int firstIndex);
    void placeOverlays();
    // The width of the check square and the gap before its caption.
    int squareWidth() const;

    std::array<QCheckBox*, Rows> boxes_{};
    QWidget* urdu_ = nullptr;
    QWidget* arabic_ = nullptr;
};

class ClassTwoFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ClassTwoFrame(QWidget* parent = nullptr);

    QCheckBox* checkBox(int k) const;
    ActiveLabel* helpPicture() const { return help_; }
    ClassTwoColumn* column(int c) const { return columns_[c]; }
    void showOverlays(const OverlayVisibility& visibility);

signals:
    void helpDoubleClicked();

private:
    std::array<ClassTwoColumn*, 3> columns_{};
    ActiveLabel* help_ = nullptr;
};

}  // namespace qismora::ui
