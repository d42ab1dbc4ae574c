// The question and answer fields of the main window and the test window,
// which move between their controls and the core's values the same way: a
// long question is shown cut short, and taking the fields back keeps the
// whole row unless the user changed the question.
#pragma once

#include <QString>
#include <string>

class QLineEdit;

namespace vocora {

class QuestionFields {
public:
    void Show(QLineEdit& question, QLineEdit& answer, const std::string& questionText,
              const std::string& answerText);
    void Take(const QLineEdit& question, const QLineEdit& answer, std::string& questionText,
              std::string& answerText) const;

private:
    // What the question field was last given, a long question cut short.
    QString ShownQuestion_;
};

}  // namespace vocora
