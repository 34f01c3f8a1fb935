// Small ".lesx" documents the lesson file tests build their cases from.
#pragma once

#include <string>

namespace lesx_test {

inline const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

inline const std::string kFont =
    "<font><name>F</name><charset>0</charset><bold>false</bold><italic>false</italic>"
    "<underline>false</underline><strikeout>false</strikeout></font>";

inline std::string Languages(const std::string& comment = "<comment_language><name>rus</name>" +
                                                          kFont + "</comment_language>") {
    return "<languages><question_language><name>eng</name>" + kFont +
           "</question_language><answer_language><name>rus</name>" + kFont + "</answer_language>" +
           comment + "</languages>";
}

inline std::string Doc(const std::string& info, const std::string& cards,
                       const std::string& version = "2.0") {
    return kHead + "<stack version=\"" + version + "\"><info>" + info + "</info><cards>" + cards +
           "</cards></stack>";
}

inline const std::string kCard = "<card><question>q</question><answer>a</answer></card>";

}  // namespace lesx_test
