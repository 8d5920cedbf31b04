#include "subject_library/in_memory_subject_library.h"

#include <gtest/gtest.h>

namespace zvarne::subject_library {
namespace {

TEST(InMemorySubjectLibrary, KeepsOneSubjectAndOneFolder) {
    InMemorySubjectLibrary library;
    library.KelsaInicA("/x/DATA", "VARNE");
    EXPECT_FALSE(library.KelsaPlatny());
    EXPECT_FALSE(library.KSubjectDialog()) << "no chooser and no subject: nothing confirmed";

    library.setChooser([](engine::SubjectRecord& r) {
        r.name = "Anna";
        r.age = 21;
        return true;
    });
    ASSERT_TRUE(library.KSubjectDialog());
    EXPECT_TRUE(library.KelsaPlatny());
    engine::SubjectRecord filled;
    library.KelsaNaplnSDA(filled);
    EXPECT_EQ(filled.name, "Anna");
    EXPECT_EQ(filled.age, 21);

    std::string folder;
    library.KelsaDataNameA(folder);
    EXPECT_EQ(folder, "/x/DATA");
    folder.clear();
    library.KelsaDirA(folder);
    EXPECT_EQ(folder, "/x/DATA");
    EXPECT_EQ(library.KLoadDialog(), SubjectLibrary::kLoadFromSubjectFolder);
}

TEST(InMemorySubjectLibrary, CancelledChooserKeepsTheCurrentSubject) {
    InMemorySubjectLibrary library;
    engine::SubjectRecord fromFile;
    fromFile.name = "Bea";
    library.KelsaKonvertSDA(fromFile);
    library.setChooser([](engine::SubjectRecord& r) {
        r.name = "changed";
        return false;
    });
    EXPECT_FALSE(library.KSubjectDialog());
    engine::SubjectRecord filled;
    library.KelsaNaplnSDA(filled);
    EXPECT_EQ(filled.name, "Bea");
}

}  // namespace
}  // namespace zvarne::subject_library
