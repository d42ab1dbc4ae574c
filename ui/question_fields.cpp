/*
 * Moves a question and answer into their edit fields and back as UTF-8, remembering the shown
 * question to detect edits.
 */
#include "question_fields.h"

#include <QLineEdit>

#include "qt_text.h"
#include "shown_text.h"

namespace vocora {

void QuestionFields::Show(QLineEdit& question, QLineEdit& answer, const std::string& questionText,
                          const std::string& answerText)
{
    ShownQuestion_ = ShownText(questionText);
    question.setText(ShownQuestion_);
    answer.setText(FromUtf8(answerText));
}

void QuestionFields::Take(const QLineEdit& question, const QLineEdit& answer,
                          std::string& questionText, std::string& answerText) const
{
    // Unedited, questionText keeps what the caller passed in, so it must already hold the full
    // row.
    if (question.text() != ShownQuestion_) questionText = question.text().toStdString();
    answerText = answer.text().toStdString();
}

}  // namespace vocora
