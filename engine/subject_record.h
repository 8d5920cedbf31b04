#pragma once
// The tested person as exchanged with the subject library. Texts are kept as
// the bytes the library or a data file gave; conversion happens at the UI edge.

#include <cstdint>
#include <string>

namespace zvarne::engine {

struct SubjectRecord {
    std::string name;
    std::int32_t sex = 0;  // 0 female, 1 male
    std::int32_t age = 0;
    std::int32_t libraryValue = 0;  // owned by the subject library; never touched here
    std::int32_t weight = 0;
    std::string comment1;
    std::string comment2;
    std::string libraryText;  // owned by the subject library; never touched here

    bool operator==(const SubjectRecord&) const = default;
};

}  // namespace zvarne::engine
