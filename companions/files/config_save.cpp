#include "config_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vocora::config {

// The texts of a plan are the form's, which shows them.

QString ValueForPickedFile(const QString& folder, const QString& picked)
{
    if (picked.isEmpty()) return {};
    const QFileInfo file(picked);
    // Compared as canonical paths, so a folder reached through a link still counts as inside.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    if (!base.isEmpty() && !target.isEmpty()) {
        const QString relative = QDir(base).relativeFilePath(target);
        if (!relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative))
            return relative;
    }
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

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
            const Settings now = LoadValues(*input.Bytes);
            for (Field field : AllFields) {
                if (FieldValue(input.Values, field) == FieldValue(input.Saved, field))
                    FieldValue(plan.Values, field) = FieldValue(now, field);
            }
        }
    }
    plan.File = ComposeConfig(input.Bytes, plan.Values);
    return plan;
}

}  // namespace vocora::config
