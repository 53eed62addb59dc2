#pragma once
// How logic reaches the user: message boxes, the wait window, the progress window and the error
// window. Logic never opens a window itself; it calls the Dialogs in force, which is the Qt one
// in the program and a ScriptedDialogs in tests.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace dufo::ui {

enum class Icon { None, Question, Information, Exclamation, Stop };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct MessageBox {
    QString text;      // line breaks as "\n"
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

// What the error window shows.
struct ErrorReport {
    QString caption;
    int number = 0;
    QString text;
    QString program;
    QString mailAddress;   // the mail link's address; no link when empty
    QString programCode;   // the program's name in the mail ("DUFO")
    QString version;       // the running version, in the mail
    QString iconFile;      // the window's icon; the standard error icon when it cannot be read
};
enum class ErrorChoice { Continue, Quit };

// The question for a file to write: the dialog's caption, the proposed name, the one file type
// offered ("xml", "txt"), which a name without an extension gets, and the folder it opens in.
struct SaveQuestion {
    QString caption;
    QString proposed;
    QString type;
    QString folder;
};

// The error window's lines of number, description and program, as shown.
QStringList errorLines(const ErrorReport& report);
// The mail that the error window's mail link sends: the programmer's address, the subject
// "Ohlášení chyby v programu " + the program code and a body of the program, the version and
// the error lines, each ended by CR LF.
struct ErrorMail {
    QString to;
    QString subject;
    QString body;
};
ErrorMail errorMail(const ErrorReport& report);
// The same mail as a mailto: address (the link's way when no mail sender is set).
QUrl errorMailUrl(const ErrorReport& report);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const MessageBox& box) = 0;
    // The wait window: a short text shown until cleared or replaced; an empty text clears it.
    virtual void wait(const QString& text) = 0;
    // A wait text that clears itself after `ms` milliseconds.
    virtual void waitFor(const QString& text, int ms)
    {
        Q_UNUSED(ms);
        wait(text);
    }
    // The progress window: title, a bar with a percentage and a line of text. With cancellable
    // it has a button that lets the user stop the work; the caller asks progressCancelled()
    // between its steps.
    virtual void progressStart(const QString& title, bool cancellable = false) = 0;
    virtual void progress(int percent, const QString& text) = 0;
    virtual void progressEnd() = 0;
    // Whether the user stopped the cancellable progress running now (false for any other).
    virtual bool progressCancelled() { return false; }
    virtual ErrorChoice errorWindow(const ErrorReport& report) = 0;
    // The chosen file's full name; empty when cancelled (and where no file can be chosen).
    virtual QString saveFile(const SaveQuestion& question)
    {
        Q_UNUSED(question);
        return QString();
    }
};

// The Dialogs for tests: records everything and answers as scripted. Without a scripted answer
// a message box gets its default button (the user pressed Enter) and the error window Continue.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        MessageBox box;
        Answer answer;
    };

    void answerNext(Answer a) { answers_ << a; }
    void chooseNext(ErrorChoice c) { errorChoices_ << c; }
    // The user stops the next cancellable progress once it has had `steps` progress() calls.
    void cancelProgressAfter(int steps) { cancelAfter_ = steps; }
    // The file the next save question gets (an empty name: the user cancelled).
    void fileNext(const QString& file) { files_ << file; }

    Answer message(const MessageBox& box) override;
    void wait(const QString& text) override;
    void progressStart(const QString& title, bool cancellable = false) override;
    void progress(int percent, const QString& text) override;
    void progressEnd() override;
    bool progressCancelled() override;
    ErrorChoice errorWindow(const ErrorReport& report) override;
    // Without a scripted file the question is cancelled.
    QString saveFile(const SaveQuestion& question) override;

    const QList<SaveQuestion>& saveQuestions() const { return saveQuestions_; }
    const QList<Shown>& messages() const { return messages_; }
    const QStringList& waitTexts() const { return waits_; }
    const QList<ErrorReport>& errors() const { return errors_; }
    const QStringList& progressLog() const { return progress_; }
    QString lastText() const { return messages_.isEmpty() ? QString() : messages_.last().box.text; }
    void clear();

private:
    QList<Answer> answers_;
    QList<ErrorChoice> errorChoices_;
    QList<Shown> messages_;
    QStringList waits_;
    QStringList progress_;
    QList<ErrorReport> errors_;
    QStringList files_;
    QList<SaveQuestion> saveQuestions_;
    int cancelAfter_ = -1;       // scripted: steps before the user stops; -1 never
    bool cancellable_ = false;   // the running progress
    int steps_ = 0;
    bool cancelled_ = false;
};

}  // namespace dufo::ui
