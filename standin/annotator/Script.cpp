/*
 * Turns answers into script lines and script words back into answers, both through one verb table.
 * A line is split into words, which go to the parser for a run of words, and the result is
 * accepted only when it is exactly one answer. Writing goes from the kind to the verb's name and
 * then its quoted words.
 */
#include "standin/annotator/Script.h"

#include "standin/libs/SessionWords.h"

#include <utility>

namespace annotator {
namespace {

struct Verb {
    const char* name;
    Answer::Kind kind;
    size_t words;  // the words after the verb
};

// The word counts must agree with what ToLine writes for each kind, or a written line would not
// parse back. Cancel must stay at index 2, which VerbOf falls back on.
constexpr Verb kVerbs[] = {
    {"pick", Answer::Kind::Pick, 1},       {"choose", Answer::Kind::Choose, 1},
    {"cancel", Answer::Kind::Cancel, 0},   {"nothing", Answer::Kind::Nothing, 0},
    {"bad", Answer::Kind::Bad, 0},         {"revise", Answer::Kind::Revise, 2},
    {"remove", Answer::Kind::Remove, 1},
};

const Verb& VerbOf(Answer::Kind kind)
{
    for (const Verb& verb : kVerbs)
        if (verb.kind == kind)
            return verb;
    return kVerbs[2];
}

}  // namespace

Answer Answer::Pick(std::string hiddenNumber)
{
    Answer answer;
    answer.kind = Kind::Pick;
    answer.hiddenNumber = std::move(hiddenNumber);
    return answer;
}

Answer Answer::Choose(std::string path)
{
    Answer answer;
    answer.kind = Kind::Choose;
    answer.path = std::move(path);
    return answer;
}

Answer Answer::Nothing()
{
    Answer answer;
    answer.kind = Kind::Nothing;
    return answer;
}

Answer Answer::Bad()
{
    Answer answer;
    answer.kind = Kind::Bad;
    return answer;
}

Answer Answer::Revise(std::string hiddenNumber, std::string text)
{
    Answer answer;
    answer.kind = Kind::Revise;
    answer.hiddenNumber = std::move(hiddenNumber);
    answer.text = std::move(text);
    return answer;
}

Answer Answer::Remove(std::string hiddenNumber)
{
    Answer answer;
    answer.kind = Kind::Remove;
    answer.hiddenNumber = std::move(hiddenNumber);
    return answer;
}

std::string Answer::ToLine() const
{
    std::string line = VerbOf(kind).name;
    switch (kind) {
    case Kind::Pick:
    case Kind::Remove:
        line += ' ' + standin::QuoteSessionWord(hiddenNumber);
        break;
    case Kind::Choose:
        line += ' ' + standin::QuoteSessionWord(path);
        break;
    case Kind::Revise:
        line += ' ' + standin::QuoteSessionWord(hiddenNumber) + ' ' + standin::QuoteSessionWord(text);
        break;
    case Kind::Cancel:
    case Kind::Nothing:
    case Kind::Bad:
        break;
    }
    return line;
}

std::optional<std::vector<Answer>> ParseAnswers(const std::vector<std::string>& words, std::string& error)
{
    std::vector<Answer> answers;
    size_t i = 0;
    while (i < words.size()) {
        const Verb* verb = nullptr;
        for (const Verb& candidate : kVerbs)
            if (words[i] == candidate.name)
                verb = &candidate;
        if (verb == nullptr) {
            error = "\"" + words[i] + "\" is no answer (pick, choose, cancel, nothing, bad, revise, remove)";
            return std::nullopt;
        }
        // The last word needed is at i + words, so that index must lie inside the list: "revise
        // 1001" has size 2 and 0 + 2 >= 2, so it is refused. A verb without words passes even as
        // the last word.
        if (i + verb->words >= words.size() && verb->words > 0) {
            error = std::string("\"") + verb->name + "\" needs " + (verb->words == 1 ? "one word" : "two words") +
                    " after it";
            return std::nullopt;
        }
        Answer answer;
        answer.kind = verb->kind;
        // Stays empty for a verb without words, so words[i + 1] is not read past the end.
        const std::string first = verb->words > 0 ? words[i + 1] : std::string();
        if (verb->kind == Answer::Kind::Choose)
            answer.path = first;
        else
            answer.hiddenNumber = first;
        if (verb->words == 2)
            answer.text = words[i + 2];
        answers.push_back(std::move(answer));
        // Steps over the verb and its words: in "pick 1001 cancel" i goes from 0 to 2, where the
        // next verb is expected.
        i += 1 + verb->words;
    }
    return answers;
}

std::optional<Answer> ParseAnswerLine(const std::string& line, std::string& error)
{
    std::vector<std::string> words;
    if (!standin::SplitSessionWords(line, words, error))
        return std::nullopt;
    std::optional<std::vector<Answer>> answers = ParseAnswers(words, error);
    if (!answers)
        return std::nullopt;
    // No words at all parse to an empty list rather than an error, so this refuses zero answers as
    // well as several.
    if (answers->size() != 1) {
        error = "a line holds one answer";
        return std::nullopt;
    }
    return answers->front();
}

}  // namespace annotator
