/*
 * Reads the sample document's package as a map from part names to bytes and checks its structure.
 * Every XML part must parse, and every relationship must lead to an existing part. Each part must
 * have a content type and be reached by a relationship. Picture frames must keep the schema's
 * child order with unique drawing ids, and the page must be A4 with a single Arial font. The
 * fixture writes and reads the package afresh, in its own temporary folder, before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <variant>

#include "platform/tests/package_reader.h"
#include "platform/tests/word_fixture.h"
#include "support/tests/temp_folder.h"

namespace {

// The sample document: text with Greek letters and characters XML escapes, two pictures placed
// as the export places them and a hidden placeholder.
class Package : public testing::Test {
protected:
    void SetUp() override {
        const auto file = word_test::write_sample_document(folder.path());
        auto read = package_test::read_zip(file);
        // The ASSERT in SetUp ends the test before an empty parts map is used.
        ASSERT_TRUE(std::holds_alternative<Parts>(read)) << std::get<std::string>(read);
        parts = std::move(std::get<Parts>(read));
        document = tree("word/document.xml");
    }

    // A part that does not parse is reported and an empty element returned, so the test fails but
    // carries on; parts.at throws std::out_of_range for a part the package lacks.
    xml_test::Element tree(const std::string& part) {
        auto parsed = xml_test::parse(parts.at(part));
        if (auto* why = std::get_if<std::string>(&parsed)) ADD_FAILURE() << part << ": " << *why;
        return std::holds_alternative<xml_test::Element>(parsed) ? std::get<xml_test::Element>(parsed)
                                                                 : xml_test::Element{};
    }

    using Parts = std::map<std::string, std::string>;
    support::TempFolder folder;
    Parts parts;
    xml_test::Element document;
};

// Relationship parts are XML though not named .xml.
bool is_xml_part(const std::string& name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

TEST_F(Package, EveryXmlPartIsWellFormed) {
    int xml_parts = 0;
    for (const auto& [name, bytes] : parts) {
        if (!is_xml_part(name)) continue;
        ++xml_parts;
        const auto parsed = xml_test::parse(bytes);
        EXPECT_TRUE(std::holds_alternative<xml_test::Element>(parsed))
            << name << ": " << std::get<std::string>(parsed);
    }
    // Content types, two relationship parts, document, page header, styles, two property parts.
    EXPECT_EQ(xml_parts, 8);
}

// Each relationship part belongs to the part beside its _rels folder; targets count from there.
std::string source_folder(const std::string& rels_part) {
    // "word/_rels/document.xml.rels" gives "word/", and the package's own "_rels/.rels" gives "",
    // as "_rels/" starts at position 0.
    const auto rels = rels_part.find("_rels/");
    return rels_part.substr(0, rels);
}

TEST_F(Package, EveryRelationshipPointsAtAPartThatExistsAndEveryPartHasItsType) {
    std::set<std::string> targets;
    for (const auto& [name, bytes] : parts) {
        if (!name.ends_with(".rels")) continue;
        // Ids need only be unique within one relationship part, so each part gets a fresh set.
        std::set<std::string> ids;
        const auto relationships = tree(name);
        for (const auto* r : relationships.all("Relationship")) {
            const auto* id = r->attribute("Id");
            const auto* target = r->attribute("Target");
            ASSERT_TRUE(id && target && r->attribute("Type")) << name;
            EXPECT_TRUE(ids.insert(*id).second) << name << ": id " << *id << " twice";
            // A target "media/x.png" in word's relationships is looked up as "word/media/x.png".
            const auto part = source_folder(name) + *target;
            EXPECT_TRUE(parts.count(part)) << name << " " << *id << " -> missing " << part;
            targets.insert(part);
        }
    }
    const auto types = tree("[Content_Types].xml");
    std::set<std::string> extensions, overrides;
    // Default entries give types by extension; Override entries name whole parts with a leading
    // slash, which substr(1) strips to match the map's keys.
    for (const auto* d : types.all("Default")) extensions.insert(*d->attribute("Extension"));
    for (const auto* o : types.all("Override")) {
        overrides.insert(o->attribute("PartName")->substr(1));
        EXPECT_TRUE(parts.count(o->attribute("PartName")->substr(1))) << *o->attribute("PartName");
    }
    for (const auto& [name, bytes] : parts) {
        if (name == "[Content_Types].xml") continue;
        // The text after the last dot: "word/document.xml" gives "xml".
        const auto extension = name.substr(name.rfind('.') + 1);
        EXPECT_TRUE(overrides.count(name) || extensions.count(extension)) << name << " has no content type";
        // Every part but the relationship parts is reached from the package's relationships.
        if (!name.ends_with(".rels")) {
            // The content-types part was skipped above, as no relationship targets it.
            EXPECT_TRUE(targets.count(name)) << name << " is reached by no relationship";
        }
    }
    EXPECT_TRUE(extensions.count("png"));
}

TEST_F(Package, PicturesFollowTheSchema) {
    // wp:inline's and wp:anchor's children in the order their schema fixes, an anchor's required
    // attributes, a picture inside, and drawing ids unique in the document.
    std::set<std::string> ids;
    // The inline and anchored frames are checked together, so docPr ids are compared across all
    // three.
    std::vector<const xml_test::Element*> frames = document.all("wp:inline");
    ASSERT_EQ(frames.size(), 2u);
    const auto anchors = document.all("wp:anchor");
    ASSERT_EQ(anchors.size(), 1u);
    frames.push_back(anchors[0]);
    for (const auto* frame : frames) {
        std::vector<std::string> children;
        for (const auto& c : frame->children) children.push_back(c.name);
        if (frame->name == "wp:inline") {
            EXPECT_EQ(children, (std::vector<std::string>{"wp:extent", "wp:effectExtent", "wp:docPr",
                                                          "wp:cNvGraphicFramePr", "a:graphic"}));
        } else {
            // The hidden placeholder: behind the text, taking no room.
            EXPECT_EQ(children, (std::vector<std::string>{"wp:simplePos", "wp:positionH", "wp:positionV",
                                                          "wp:extent", "wp:effectExtent", "wp:wrapNone",
                                                          "wp:docPr", "wp:cNvGraphicFramePr", "a:graphic"}));
            for (const char* required :
                 {"relativeHeight", "behindDoc", "locked", "layoutInCell", "allowOverlap"})
                EXPECT_TRUE(frame->attribute(required)) << required;
            // A value of "1" is required, not just the attribute's presence.
            EXPECT_EQ(*frame->attribute("behindDoc"), "1");
            EXPECT_EQ(*frame->child("wp:docPr")->attribute("hidden"), "1");
        }
        const auto* doc_pr = frame->child("wp:docPr");
        ASSERT_TRUE(doc_pr && doc_pr->attribute("id"));
        EXPECT_TRUE(ids.insert(*doc_pr->attribute("id")).second)
            << "docPr id " << *doc_pr->attribute("id") << " twice";
        // Exactly one picture anywhere inside the frame.
        const auto pictures = frame->all("pic:pic");
        ASSERT_EQ(pictures.size(), 1u);
        std::vector<std::string> pic_children;
        for (const auto& c : pictures[0]->children) pic_children.push_back(c.name);
        EXPECT_EQ(pic_children, (std::vector<std::string>{"pic:nvPicPr", "pic:blipFill", "pic:spPr"}));
    }
}

TEST_F(Package, PageIsA4AndTextIsASansFace) {
    const auto* body = document.child("w:body");
    ASSERT_TRUE(body);
    ASSERT_FALSE(body->children.empty());
    // The section properties must be the body's last child to set the page.
    const auto& section = body->children.back();  // the body's last element
    ASSERT_EQ(section.name, "w:sectPr");
    // A4 = 210 x 297 mm = 595.3 x 841.9 pt = 11906 x 16838 twentieths of a point.
    EXPECT_EQ(*section.child("w:pgSz")->attribute("w:w"), "11906");
    EXPECT_EQ(*section.child("w:pgSz")->attribute("w:h"), "16838");
    const auto styles = tree("word/styles.xml");
    const auto fonts = styles.all("w:rFonts");
    // Only one font entry in the styles, so no style names another face.
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(*fonts[0]->attribute("w:ascii"), "Arial");
}

}  // namespace
