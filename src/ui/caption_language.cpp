/*
 * Maps heir slots, the spouse, the class-II boxes and the estate slots to Urdu or Arabic caption
 * texts through constant tables, and gives the fonts to set them in. CaptionsFor and OverlaysFor
 * turn a caption mode (and the deceased's gender) into flags for which captions show, and
 * StoreCaptionLanguage records a mode in the settings. LanguageSelector builds one clickable label
 * per mode; a click only emits selected(mode), so the owner must call setCurrent to move the
 * border and the colour to the new label.
 */
#include "ui/caption_language.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSettings>

#include "ui/case_widgets.h"

namespace qismora::ui {

// Index m is the value of the mode: Urdu 0, English 1, Arabic 2. The constructor relies on this
// order.
const std::array<const char*, CaptionLanguageCount> SelectorCaptions = {"Urd ", "E", "Arabic "};

namespace {

struct HeirTerms {
    int Slot;
    const char* Urdu;
    const char* Arabic;
};

// The terms of the law for each heir kind in Urdu and in Arabic.
constexpr HeirTerms kHeirTerms[] = {
    {HeirSlot::Sons, "بیٹے", "الأبناء"},
    {HeirSlot::Daughters, "بیٹیاں", "البنات"},
    {HeirSlot::GrandSons, "پوتے", "أبناء الابن"},
    {HeirSlot::GrandDaughters, "پوتیاں", "بنات الابن"},
    {HeirSlot::GreatGrandSons, "پڑپوتے", "أبناء ابن الابن"},
    {HeirSlot::GreatGrandDaughters, "پڑپوتیاں", "بنات ابن الابن"},
    {HeirSlot::Father, "باپ", "الأب"},
    {HeirSlot::GrandFather, "دادا", "الجد"},
    {HeirSlot::GreatGrandFather, "پردادا", "أب الجد"},
    {HeirSlot::Mother, "ماں", "الأم"},
    {HeirSlot::MothersMother, "نانی", "أم الأم"},
    {HeirSlot::GrandMothersMother, "پرنانی", "أم أم الأم"},
    {HeirSlot::FathersMother, "دادی", "أم الأب"},
    {HeirSlot::GrandFathersMother, "پردادی", "أم أب الأب"},
    {HeirSlot::FathersGrandMother, "دادی کی ماں", "أم أم الأب"},
    {HeirSlot::FullBrothers, "حقیقی بھائی", "الإخوة الأشقاء"},
    {HeirSlot::FullSisters, "حقیقی بہنیں", "الأخوات الشقيقات"},
    {HeirSlot::ConsanguineSisters, "علاتی بہنیں", "الأخوات لأب"},
    {HeirSlot::ConsanguineBrothers, "علاتی بھائی", "الإخوة لأب"},
    {HeirSlot::UterineSisters, "اخیافی بہنیں", "الأخوات لأم"},
    {HeirSlot::UterineBrothers, "اخیافی بھائی", "الإخوة لأم"},
};

// The class-II residuaries in their order of succession.
constexpr std::array<std::pair<const char*, const char*>, ClassTwoBoxCount> kClassTwoTerms = {{
    {"حقیقی بھتیجا", "ابن الأخ الشقيق"},
    {"علاتی بھتیجا", "ابن الأخ لأب"},
    {"حقیقی بھتیجے کا بیٹا", "ابن ابن الأخ الشقيق"},
    {"علاتی بھتیجے کا بیٹا", "ابن ابن الأخ لأب"},
    {"حقیقی چچا", "العم الشقيق"},
    {"علاتی چچا", "العم لأب"},
    {"حقیقی چچا کا بیٹا", "ابن العم الشقيق"},
    {"علاتی چچا کا بیٹا", "ابن العم لأب"},
    {"حقیقی چچا کا پوتا", "ابن ابن العم الشقيق"},
    {"علاتی چچا کا پوتا", "ابن ابن العم لأب"},
    {"حقیقی چچا کا پڑپوتا", "ابن ابن ابن العم الشقيق"},
    {"علاتی چچا کا پڑپوتا", "ابن ابن ابن العم لأب"},
}};

// Only Urdu texts here, since the estate slots get no Arabic captions.
constexpr std::pair<int, const char*> kEstateTerms[] = {
    {HeirSlot::DeceasedName, "متوفی"},
    {HeirSlot::GrossEstate, "کل ترکہ"},
    {HeirSlot::FuneralExpenses, "تجہیز و تکفین"},
    {HeirSlot::Debts, "قرض"},
    {HeirSlot::Wills, "وصیت"},
    {HeirSlot::NetEstate, "قابل تقسیم ترکہ"},
};

// Linear search of the 21 heir entries that returns the first match, or nullptr for a slot not in
// the table; the callers turn nullptr into an empty QString.
const HeirTerms* TermsOf(int slot)
{
    for (const HeirTerms& terms : kHeirTerms)
        if (terms.Slot == slot) return &terms;
    return nullptr;
}

}  // namespace

QString UrduHeirCaption(int slot)
{
    const HeirTerms* terms = TermsOf(slot);
    return terms ? QString::fromUtf8(terms->Urdu) : QString();
}

QString ArabicHeirCaption(int slot)
{
    const HeirTerms* terms = TermsOf(slot);
    return terms ? QString::fromUtf8(terms->Arabic) : QString();
}

QString UrduSpouseCaption(DeceasedGender gender)
{
    // A female deceased gets the husband caption, and any other gender the wives caption.
    return QString::fromUtf8(gender == DeceasedGender::Female ? "شوہر" : "بیویاں");
}

QString ArabicSpouseCaption(DeceasedGender gender)
{
    return QString::fromUtf8(gender == DeceasedGender::Female ? "الزوج" : "الزوجات");
}

QString UrduClassTwoCaption(int k)
{
    // A k outside 0 to ClassTwoBoxCount-1 gives an empty string instead of reading past the table.
    return k >= 0 && k < ClassTwoBoxCount ? QString::fromUtf8(kClassTwoTerms[k].first) : QString();
}

QString ArabicClassTwoCaption(int k)
{
    return k >= 0 && k < ClassTwoBoxCount ? QString::fromUtf8(kClassTwoTerms[k].second) : QString();
}

QString UrduEstateCaption(int slot)
{
    for (const auto& [s, urdu] : kEstateTerms)
        if (s == slot) return QString::fromUtf8(urdu);
    return {};
}

QFont UrduFont()
{
    // Urdu is set in Naskh: the text shaping of the Qt this program is built
    // with drops and joins letters of Noto Nastaliq Urdu wrongly (دادا came out
    // as واوا), and a caption that reads wrongly is worse than one in the
    // plainer hand.
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setPointSizeF(10);
    return font;
}

QFont ArabicFont()
{
    // The same family and size as UrduFont.
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setPointSizeF(10);
    return font;
}

CaptionVisibility CaptionsFor(CaptionLanguage mode, DeceasedGender gender)
{
    const bool arabic = mode == CaptionLanguage::Arabic;
    const bool female = gender == DeceasedGender::Female;
    // For example English mode with a male deceased gives UrduHeirs and UrduWife; Arabic mode with
    // a female deceased gives ArabicHeirs and ArabicHusband. Urdu and English modes differ only in
    // OverlaysFor.
    CaptionVisibility v;
    v.UrduHeirs = !arabic;
    v.ArabicHeirs = arabic;
    v.UrduWife = !arabic && !female;
    v.UrduHusband = !arabic && female;
    v.ArabicWife = arabic && !female;
    v.ArabicHusband = arabic && female;
    return v;
}

OverlayVisibility OverlaysFor(CaptionLanguage mode)
{
    // The aggregate order is {Urdu, Arabic}, so English mode leaves both overlays false.
    return {mode == CaptionLanguage::Urdu, mode == CaptionLanguage::Arabic};
}

void StoreCaptionLanguage(CaptionLanguage mode)
{
    QSettings settings(QStringLiteral("Qismora"), QStringLiteral("Qismora"));
    settings.beginGroup(QStringLiteral("LanguageSetting"));
    // The mode is stored as decimal text, so Arabic is written as "2".
    settings.setValue(QStringLiteral("LblPressed"), QString::number(static_cast<int>(mode)));
}

LanguageSelector::LanguageSelector(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("LanguageSelector"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Tool tips indexed by mode, in the same order as SelectorCaptions.
    static const char* const descriptions[] = {"Show the heir captions and the class-II captions in Urdu",
                                               "Show the class-II captions in English",
                                               "Show the heir captions and the class-II captions in Arabic"};
    for (int m = 0; m < CaptionLanguageCount; ++m) {
        auto* label = new ActiveLabel(QString::fromLatin1(SelectorCaptions[m]), ActiveLabel::Trigger::Click, this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(m));
        label->setToolTip(QString::fromLatin1(descriptions[m]));
        label->setCursor(Qt::PointingHandCursor);
        label->setLineWidth(1);
        layout->addWidget(label);
        // m is captured by value, so each label reports its own mode. The click does not restyle
        // anything itself.
        connect(label, &ActiveLabel::clicked, this, [this, m] { emit selected(static_cast<CaptionLanguage>(m)); });
        labels_[m] = label;
    }
    // The initial look matches the default current_ of Urdu.
    setCurrent(CaptionLanguage::Urdu);
}

namespace {

// Dark red on a light palette; on a dark palette a light red that reads
// against the window's own colour.
QColor ChosenColour()
{
    const QPalette palette = QApplication::palette();
    // A window lightness of 128 or more (on a 0-255 scale) counts as a light palette.
    return palette.color(QPalette::Window).lightness() >= 128 ? QColor(192, 0, 0) : QColor(255, 128, 128);
}

}  // namespace

void LanguageSelector::setCurrent(CaptionLanguage mode)
{
    current_ = mode;
    // The palette is read on each call; a palette change only shows on the labels at the next
    // setCurrent.
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (int m = 0; m < CaptionLanguageCount; ++m) {
        ActiveLabel* label = labels_[m];
        const bool chosen = m == static_cast<int>(mode);
        // A chosen label's box, 1 pixel wide as set in the constructor, plus a margin of 2 takes
        // the same 3 pixels a side as the margin of an unchosen label.
        label->setFrameShape(chosen ? QFrame::Box : QFrame::NoFrame);
        label->setMargin(chosen ? 2 : 3);  // the same size with or without the border
        QPalette palette = label->palette();
        // Only WindowText is changed, and on a copy of the label's own palette.
        palette.setColor(QPalette::WindowText, chosen ? ChosenColour() : buttonText);
        label->setPalette(palette);
    }
}

}  // namespace qismora::ui
