#include "config_save.h"

#include <QCoreApplication>

#include "shown_text.h"

namespace vocora::config {

// The texts of a plan are the form's, which shows them.

SavePlan PlanSave(const SaveInput& input)
{
    SavePlan plan;
    plan.Values = input.Values;
    plan.Expected = input.OnDisk;
    if (input.Bytes) plan.ExpectedDigest = DigestOf(*input.Bytes);
    if (input.OnDisk.Exists && !input.Bytes) {
        plan.Steps.push_back({SaveStep::Kind::Refuse,
                              QCoreApplication::translate(
                                  "vocora::config::ConfigForm",
                                  "config.cfg cannot be read any more, so it was not replaced.")});
        return plan;
    }
    // An edit of the same size within the file system's tick of time, or
    // one whose program set the old time back, shows in the bytes alone.
    const bool rewritten =
        input.Bytes && input.SavedDigest && plan.ExpectedDigest != input.SavedDigest;
    if (input.OnDisk != input.SavedStamp || rewritten) {
        // Another program (an editor, or the word editor naming new word
        // files) wrote the file: its values win wherever the user changed
        // nothing here.
        plan.Steps.push_back({SaveStep::Kind::Ask,
                              input.OnDisk.Exists
                                  ? QCoreApplication::translate(
                                        "vocora::config::ConfigForm",
                                        "config.cfg was changed by another program since it was "
                                        "opened. Save the settings changed here into it? The "
                                        "others keep what the file holds now.")
                                  : QCoreApplication::translate(
                                        "vocora::config::ConfigForm",
                                        "config.cfg was removed by another program since it was "
                                        "opened. Make it again with the settings shown here?")});
        if (input.Bytes) {
            const Settings now = LoadValues(*input.Bytes, input.Form);
            for (Field field : AllFields) {
                if (FieldValue(input.Values, field) == FieldValue(input.Saved, field))
                    FieldValue(plan.Values, field) = FieldValue(now, field);
            }
        }
    }
    plan.File = ComposeConfig(input.Bytes, plan.Values, input.Form);
    // A file in Windows-1252 stays so unless the user agrees to UTF-8, as a
    // word file does.
    if (const std::optional<Field> outside =
            plan.File ? FirstValueOutsideEncoding(input.Bytes, plan.Values, input.Form)
                      : std::nullopt) {
        plan.Steps.push_back(
            {SaveStep::Kind::Ask,
             //: %1: an encoding, such as "Windows-1252"; %2: the value it cannot hold
             QCoreApplication::translate(
                 "vocora::config::ConfigForm",
                 "config.cfg is written in %1, which cannot keep \"%2\" as it is. Save "
                 "config.cfg as UTF-8 instead?")
                 .arg(
                     QCoreApplication::translate("vocora", EncodingName(TextEncoding::Windows1252)),
                     ShownText(FieldValue(plan.Values, *outside)))});
    }
    return plan;
}

}  // namespace vocora::config
