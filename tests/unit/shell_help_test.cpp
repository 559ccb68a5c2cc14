/*
 * Checks which way help opens, how the document's file URL is built, and that the redirect page
 * carries that URL in both its refresh and its link.
 */
#include <gtest/gtest.h>

#include "shell/HelpTarget.h"

using namespace shell;

// The third argument decides between Document and Missing only when the first two are not both
// true.
TEST(HelpTarget, ViewerOnlyWithBothTheFileAndTheViewer) {
    EXPECT_EQ(ChooseHelpRoute(true, true, true), HelpRoute::Viewer);
    EXPECT_EQ(ChooseHelpRoute(true, false, true), HelpRoute::Document);
    EXPECT_EQ(ChooseHelpRoute(false, true, true), HelpRoute::Document);
    EXPECT_EQ(ChooseHelpRoute(false, false, false), HelpRoute::Missing);
    EXPECT_EQ(ChooseHelpRoute(true, true, false), HelpRoute::Viewer);
}

// A # in the path becomes %23, so the one bare # left starts the anchor. The byte E9 is escaped as
// it stands, to %E9.
TEST(HelpTarget, DocumentUrlEscapesThePathAndEndsAtTheAnchor) {
    EXPECT_EQ(HelpDocumentUrl("C:\\KOV\\KOV_DOK.HTM", 22), "file:///C:/KOV/KOV_DOK.HTM#context-22");
    EXPECT_EQ(HelpDocumentUrl("C:\\Program Files\\K#1 100%\\KOV_DOK.HTM", 1),
              "file:///C:/Program%20Files/K%231%20100%25/KOV_DOK.HTM#context-1");
    EXPECT_EQ(HelpDocumentUrl("C:\\\xE9t\xE9\\a\"<b>.htm", 181),
              "file:///C:/%E9t%E9/a%22%3Cb%3E.htm#context-181");
}

TEST(HelpTarget, RedirectPageCarriesTheUrlToRefreshAndLink) {
    const std::string page = HelpRedirectPage("file:///C:/K/KOV_DOK.HTM#context-35");
    EXPECT_NE(page.find("content=\"0; url=file:///C:/K/KOV_DOK.HTM#context-35\""), std::string::npos);
    EXPECT_NE(page.find("href=\"file:///C:/K/KOV_DOK.HTM#context-35\""), std::string::npos);
}
