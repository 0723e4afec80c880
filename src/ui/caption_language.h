// The caption languages of the case window: beside the English heir labels
// the window shows the same captions in Urdu or in the Arabic terms of the
// law, and over the class-II check boxes an Urdu or Arabic overlay. Three
// selector labels choose the mode; the texts of rules, reports and messages
// never change with it.
#pragma once

#include <QFont>
#include <QFrame>
#include <QString>

#include <array>

#include "case/case_record.h"

namespace qismora::ui {

class ActiveLabel;

enum class CaptionLanguage : int { Urdu = 0, English = 1, Arabic = 2 };
inline constexpr int CaptionLanguageCount = 3;

// The selector captions, in mode order: "Urd ", "E", "Arabic ".
extern const std::array<const char*, CaptionLanguageCount> SelectorCaptions;

// The caption of a heir slot (2-7, 13-23, 30-33) in Urdu or in Arabic;
// empty for any other slot.
QString UrduHeirCaption(int slot);
QString ArabicHeirCaption(int slot);
// The spouse captions: the wife (wives) or the husband.
QString UrduSpouseCaption(DeceasedGender gender);
QString ArabicSpouseCaption(DeceasedGender gender);
// The captions of class-II box k (0-11).
QString UrduClassTwoCaption(int k);
QString ArabicClassTwoCaption(int k);
// The fixed Urdu captions beside the name and estate labels (slots 24-29).
QString UrduEstateCaption(int slot);

QFont UrduFont();
QFont ArabicFont();

// Which caption pictures show for a mode and a gender: the Urdu heir captions
// stay in the English mode; the Arabic ones replace them in the Arabic mode;
// of each language's spouse pair only the one for the gender shows.
struct CaptionVisibility {
    bool UrduHeirs = false;
    bool ArabicHeirs = false;
    bool UrduWife = false;
    bool UrduHusband = false;
    bool ArabicWife = false;
    bool ArabicHusband = false;
};
CaptionVisibility CaptionsFor(CaptionLanguage mode, DeceasedGender gender);

// The class-II overlays of a mode: Urdu in the Urdu mode, Arabic in the
// Arabic mode, none in the English mode.
struct OverlayVisibility {
    bool Urdu = false;
    bool Arabic = false;
};
OverlayVisibility OverlaysFor(CaptionLanguage mode);

// Writes the chosen mode ("0", "1" or "2") to the settings store: key
// "LblPressed" of group "LanguageSetting" for organisation and application
// "Qismora". The program never reads it back.
void StoreCaptionLanguage(CaptionLanguage mode);

// The three selector labels. The current mode's label has a border and dark
// red text; the others have none and the button-text colour.
class LanguageSelector : public QFrame {
    Q_OBJECT
public:
    explicit LanguageSelector(QWidget* parent = nullptr);

    void setCurrent(CaptionLanguage mode);
    CaptionLanguage current() const { return current_; }
    ActiveLabel* label(CaptionLanguage mode) const { return labels_[static_cast<int>(mode)]; }

signals:
    void selected(qismora::ui::CaptionLanguage mode);

private:
    std::array<ActiveLabel*, CaptionLanguageCount> labels_{};
    CaptionLanguage current_ = CaptionLanguage::Urdu;
};

}  // namespace qismora::ui
