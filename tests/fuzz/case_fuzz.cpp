// Feeds arbitrary bytes to the engine as a user could: as a case file, or as
// texts typed into the boxes, then runs validation, every per-heir command,
// the toggle of every box and the full report. Every input must end in a
// result or in a message; never in a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "case/case_file.h"
#include "case/flow.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"

namespace {

// Answers questions from the input's own bytes, so both answers are explored.
class ByteDialogs : public qismora::Dialogs {
public:
    explicit ByteDialogs(std::uint8_t seed) : seed_(seed) {}
    qismora::MessageAnswer Message(const std::string&, qismora::MessageIcon, qismora::MessageButtons buttons) override
    {
        if (buttons == qismora::MessageButtons::Ok) return qismora::MessageAnswer::Ok;
        seed_ = static_cast<std::uint8_t>(seed_ * 37 + 11);
        return (seed_ & 1) ? qismora::MessageAnswer::Yes : qismora::MessageAnswer::No;
    }

private:
    std::uint8_t seed_;
};

qismora::InputBoxes BoxesFrom(const std::string& text)
{
    std::istringstream in(text);
    qismora::CaseFileResult file = qismora::ReadCaseFile(in);
    if (file.Ok) return file.Boxes;
    // Not a case file: the lines are the texts of the boxes, slot by slot.
    qismora::InputBoxes boxes;
    std::istringstream lines(text);
    std::string line;
    int slot = 1;
    while (slot < qismora::HeirSlot::Count && std::getline(lines, line)) boxes.Text[slot++] = line;
    boxes.GenderIndex = text.size() % 2;
    for (int k = 0; k < qismora::ClassTwoBoxCount; ++k) boxes.Ticked[k] = k < static_cast<int>(text.size()) && (text[k] & 1);
    return boxes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ByteDialogs dialogs(size > 0 ? data[0] : 0);
    qismora::CaseSession session(dialogs, [] { return qismora::ClockReading{2026, 1, 2, 3, 4, 5}; });
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qismora-fuzz";
    session.DataFolder = folder;
    session.ResultsFolder = folder / "results";
    qismora::LoadCaseWindow(session);
    const qismora::InputBoxes boxes = BoxesFrom(text);
    session.Boxes = boxes;
    qismora::SwitchGender(session, boxes.GenderIndex);

    for (int slot = 0; slot < qismora::HeirSlot::Count; ++slot) qismora::DispatchHeirLabel(session, slot);
    qismora::CreateSaveFullReport(session);
    qismora::ShowClassTwoHelp(session);
    for (int slot = 0; slot < qismora::HeirSlot::Count; ++slot) qismora::ToggleBox(session, slot);
    qismora::CreateSaveFullReport(session);
    return 0;
}
