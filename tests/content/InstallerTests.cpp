/*
 * Drives the factory content window from the click on its download button to the files on disk,
 * against a local HttpServer that plays back good, broken and stalled answers. The fixture points
 * the two host variables at that server, shows the window in a modal and reads the outcome from
 * the status line. Inventories taken before and after show whether a failed or stopped
 * installation left anything changed. Two further tests use the archive and the address check
 * directly, without a window. A test that changes the host must do so before it starts the
 * request.
 */
#include "content/HttpServer.h"
#include "editor/content/ContentArchive.h"
#include "editor/content/ContentServer.h"
#include "editor/content/ContentWindow.h"
#include "platform/Folders.h"
#include "support/BuildPaths.h"
#include "support/Components.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv::test
{
namespace
{
using Phase = DownloadProgress::Phase;
using Files = std::vector<std::pair<juce::String, std::string>>;

constexpr auto versionPath = "/key/zvFactoryVersion";
constexpr auto archivePath = "/public/Zentrova_Factory_Content.zip";
constexpr auto installedText = "Factory Content Downloaded and Installed";

// A missing file or a folder gives an empty string, not an error.
std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { block.begin(), block.end() };
}

/** Every file and folder below a folder, with a hash of what it holds. */
std::map<std::string, size_t> inventoryOf (const juce::File& folder)
{
    std::map<std::string, size_t> inventory;

    // Folders are listed too, so a stray empty folder makes two inventories differ. Hidden files
    // such as .contentVersion are included.
    for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        inventory[file.getRelativePathFrom (folder).toStdString()] = std::hash<std::string>() (bytesOf (file));

    return inventory;
}

/** Uncompressed, so that a test can find the data in it. */
std::string zipOf (const Files& files)
{
    juce::ZipFile::Builder builder;
    juce::MemoryOutputStream out;

    for (const auto& [path, data] : files)
        builder.addEntry (new juce::MemoryInputStream (data.data(), data.size(), true), 0, path, {});

    builder.writeToStream (out, nullptr);
    return { static_cast<const char*> (out.getData()), out.getDataSize() };
}

/** Version 2 of the content that installOldContent() writes, followed by further entries. */
std::string updateZip (const Files& more = {})
{
    // The extra entries go last, which withLastAsLink() relies on when it marks the one entry that
    // a test has added.
    Files files { { ".contentVersion", "2" }, { "Samples/Silence.wav", "new silence" }, { "Samples/New/a.wav", "a" } };
    files.insert (files.end(), more.begin(), more.end());
    return zipOf (files);
}

/** Makes each entry of a name under "Big/" claim 3 GiB unpacked. */
std::string withBigClaims (std::string zip)
{
    // Walks the headers of the zip's central directory, where the unpacked size is at offset 24
    // and the name at 46. The size is little-endian, so the bytes 00 00 00 c0 read as 0xc0000000,
    // which is 3 GiB. The explicit length of 4 is needed because the text begins with a null byte.
    for (auto entry = zip.find ("PK\1\2"); entry != std::string::npos; entry = zip.find ("PK\1\2", entry + 4))
        if (zip.compare (entry + 46, 4, "Big/") == 0)
            zip.replace (entry + 24, 4, "\0\0\0\xc0", 4);

    return zip;
}

/** Marks the archive's last entry as a symbolic link. */
std::string withLastAsLink (std::string zip)
{
    // The last central header holds the Unix file mode in the two bytes at offset 40. They read as
    // 0xa1ff: the type for a link, 0xa000, plus the permissions 0777.
    return zip.replace (zip.rfind ("PK\1\2") + 40, 2, "\xff\xa1");
}

std::string replaced (std::string text, const std::string& from, const std::string& to)
{
    // The first match is replaced, and the text must contain one, or replace() throws. A
    // replacement of equal length keeps the offsets inside a zip valid.
    return text.replace (text.find (from), from.size(), to);
}

juce::File contentFile (const juce::String& path)
{
    return platform::contentFolder().getChildFile (path);
}

void write (const juce::String& path, const juce::String& text)
{
    // create() also makes the parent folders. A failed assertion leaves this helper but not the
    // test that called it.
    ASSERT_TRUE (contentFile (path).create().wasOk() && contentFile (path).replaceWithText (text));
}

void installOldContent()
{
    // The three files play different parts: a version to be raised, a sample to be overwritten,
    // and a file that no archive here replaces and that must survive.
    write (".contentVersion", "1");
    write ("Samples/Silence.wav", "old silence");
    write ("Samples/Mine/take.wav", "the user's own");
}

class Installer : public testing::Test
{
protected:
    // The host must be set before anything is requested, and the port in it is known because the
    // server member has been constructed by then.
    Installer()
    {
        layout->loadSkin ("Default");
        useHost ("http://" + server.getHost());
        modal.setSize (500, 300);
        openWindow();
        screen.emplace (modal);
    }

    ~Installer() override
    {
        // The environment belongs to the whole process, so the variables would otherwise reach
        // tests that run later.
        unsetenv ("ZENTROVA_VERSION_HOST");
        unsetenv ("ZENTROVA_DOWNLOAD_HOST");
    }

    static void useHost (const juce::String& host)
    {
        setenv ("ZENTROVA_VERSION_HOST", host.toRawUTF8(), 1);
        setenv ("ZENTROVA_DOWNLOAD_HOST", host.toRawUTF8(), 1);
    }

    void openWindow()
    {
        // The modal shows the window through a plain pointer, so it is closed before the
        // assignment destroys the old window. Tests also call this to close a window whose request
        // is still running.
        modal.close();
        window = std::make_unique<ContentWindow> (modal);
        modal.show ({ .flags = hwk::ModalFlags::okButton | hwk::ModalFlags::title,
                      .width = 400,
                      .height = 250,
                      .content = window.get(),
                      .noFade = true });
    }

    /** The visible button of that name, or null. */
    juce::Button* button (const juce::String& name)
    {
        for (auto* candidate : findAll<juce::TextButton> (*window))
            if (candidate->getButtonText() == name)
                return candidate;

        return nullptr;
    }

    juce::Button* openButton() { return button ("Open Factory Content Location"); }
    juce::Button* downloadButton() { return button ("Download Factory Content"); }
    // The OK button is disabled during a download, so download() takes its return as the sign that
    // the attempt has ended, well or badly.
    bool canClose() { return find<hwk::OKButton> (modal).isEnabled(); }
    const DownloadProgress::Status& status() { return find<DownloadProgress> (*window).getStatus(); }

    void pressDownload()
    {
        // A failure here ends this helper alone, so the null button is not clicked but the calling
        // test goes on.
        ASSERT_NE (downloadButton(), nullptr);
        click (*downloadButton());
    }

    /** Presses Download and gives the line that is shown in the end. */
    juce::String download()
    {
        pressDownload();
        EXPECT_TRUE (waitUntil ([this] { return canClose(); }));
        return status().getText();
    }

    // Members are destroyed in reverse order: the content window goes first, then the screen and
    // the modal, and the server outlives them so that open requests still have their other end.
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    HttpServer server;
    hwk::Modal modal;
    std::optional<Window> screen;
    std::unique_ptr<ContentWindow> window;
};

TEST_F (Installer, InstallsTheProjectsOwnArchiveThroughARedirect)
{
    // The relative address is resolved against the folder of the first one:
    // "../mirror/content.zip" seen from /public/ gives /mirror/content.zip.
    server.serve (archivePath, HttpServer::redirectTo ("../mirror/content.zip"));
    server.serve ("/mirror/content.zip",
                  HttpServer::withBody (bytesOf (distFolder().getChildFile ("Zentrova_Factory_Content.zip"))));
    EXPECT_FALSE (ContentWindow::isContentInstalled());

    EXPECT_EQ (download(), installedText);

    EXPECT_TRUE (ContentWindow::isContentInstalled());
    EXPECT_EQ (downloadButton(), nullptr);
    takePicture (modal, "content-installed");
    // Equal inventories mean that no file is missing or altered and that no temporary file stays
    // behind.
    EXPECT_EQ (inventoryOf (platform::contentFolder()), inventoryOf (builtContentFolder()));
}

TEST_F (Installer, AFailureIsToldChangesNothingAndAllowsAnotherTry)
{
    installOldContent();
    const auto outside = scratchFolder().getChildFile ("outside");
    // The link leads out of the content folder, so an entry named "Linked/x" would end up outside
    // although its path looks harmless.
    ASSERT_TRUE (outside.createDirectory().wasOk() && outside.createSymbolicLink (contentFile ("Linked"), false));

    const auto ok = [] (const std::string& body) { return HttpServer::withBody (body); };
    const auto whole = ok (updateZip()).bytes;
    const auto absolute = outside.getChildFile ("x").getFullPathName();
    const juce::String unsafe = "Unsafe path in the archive: ";

    // The empty answer closes the connection without a word. Cutting 30 bytes off breaks the
    // promised Content-Length, while the HTTP/1.0 answer promises none, so its cut shows only once
    // the zip is opened. The altered letter leaves the structure whole but no longer fits the
    // checksum. The two big entries claim 6 GiB together, more than 32 bits can count. The last
    // redirect leads back to its own path and would go on for ever.
    const std::pair<HttpServer::Answer, juce::String> cases[] {
        { HttpServer::withBody (updateZip(), 503), "The server answered with HTTP error 503" },
        { { "" }, "The server could not be reached" },
        { { whole.substr (0, whole.size() - 30) }, "The download was cut off" },
        { { "HTTP/1.0 200 OK\r\n\r\n" + updateZip().substr (0, 150) }, "The download is not a zip archive" },
        { ok ("<html>Please sign in</html>"), "The download is not a zip archive" },
        { ok (""), "The download is not a zip archive" },
        { ok (zipOf ({})), "The archive is empty" },
        { ok (zipOf ({ { "Samples/", "" } })), "The archive is empty" },
        { ok (replaced (updateZip(), "new silence", "new silenXe")), "The archive is damaged" },
        { ok (updateZip ({ { "Samples/Mine", "a folder is in the way" } })), "Could not write Samples/Mine" },
        { ok (updateZip ({ { "Samples/Mine/take.wav/x", "a file is" } })), "Could not write Samples/Mine/take.wav/x" },
        { ok (updateZip ({ { "Samples/../../x", "x" } })), unsafe + "Samples/../../x" },
        { ok (updateZip ({ { "..\\x", "x" } })), unsafe + "../x" },
        { ok (updateZip ({ { absolute, "x" } })), unsafe + absolute },
        { ok (updateZip ({ { "C:/x", "x" } })), unsafe + "C:/x" },
        { ok (updateZip ({ { "Linked/x", "x" } })), unsafe + "Linked/x" },
        { ok (withLastAsLink (updateZip ({ { "link", "/" } }))), unsafe + "link" },
        { ok (withBigClaims (updateZip ({ { "Big/a", "a" }, { "Big/b", "b" } }))),
          "The archive unpacks to more than the content could ever need" },
        { HttpServer::redirectTo ("http://content.invalid/a.zip"), "The server redirected to an insecure address" },
        { HttpServer::redirectTo ("file:///etc/hosts"), "The server redirected to an insecure address" },
        { HttpServer::redirectTo (archivePath), "The server redirected too often" },
    };

    // Covers the whole scratch folder, so a file that lands in the folder called outside is
    // noticed as well.
    const auto before = inventoryOf (scratchFolder());

    // The same window serves all cases, so each failure must bring the download button back before
    // the next press.
    for (const auto& [answer, line] : cases)
    {
        server.serve (archivePath, answer);
        EXPECT_EQ (download(), line);
        EXPECT_EQ (inventoryOf (scratchFolder()), before) << line;
    }

    // Unusual names that stay inside the content folder must still be accepted: a file called "~"
    // and a folder written with a leading dot.
    server.serve (archivePath, ok (updateZip ({ { "~", "not the home folder" }, { "./Skins/", "" } })));
    EXPECT_EQ (download(), installedText);
    EXPECT_EQ (bytesOf (contentFile (".contentVersion")), "2");
    EXPECT_EQ (bytesOf (contentFile ("Samples/Silence.wav")), "new silence");
    EXPECT_EQ (bytesOf (contentFile ("Samples/Mine/take.wav")), "the user's own");
    // JUCE reads a path that starts with a tilde as the home folder, so the test needs the "./" to
    // reach the file.
    EXPECT_EQ (bytesOf (contentFile ("./~")), "not the home folder");
}

TEST_F (Installer, TellsOfAContentFolderThatCannotBeMade)
{
    ASSERT_TRUE (platform::contentFolder().create().wasOk()); // as a file
    // The answer itself is good, so the failure can come only from the folder.
    server.serve (archivePath, HttpServer::withBody (updateZip()));

    EXPECT_EQ (download(), "Could not write to the content folder");
    takePicture (modal, "content-failed");
}

TEST_F (Installer, MakesNoRequestWithoutASafeServer)
{
    useHost ("");
    window->checkForUpdate ([] { ADD_FAILURE(); });
    EXPECT_EQ (download(), "No download server is set");

    // Linux takes this address for the local machine too, so the server would see a request.
    useHost ("http://" + server.getHost().replace ("127.0.0.1", "0.0.0.0"));
    window->checkForUpdate ([] { ADD_FAILURE(); });
    EXPECT_EQ (download(), "The download server must use HTTPS");
    // Refusing after connecting would give the same messages, so the count shows that the address
    // was turned down first.
    EXPECT_EQ (server.getNumConnections(), 0);
}

TEST_F (Installer, OffersAnUpdateOnlyForAHigherVersionInASuccessfulAnswer)
{
    // The case without an installed version must come first, because later ones leave a version
    // file behind. Going from 9 to 10 needs a comparison of numbers, since "10" sorts before "9"
    // as text, and line ends must not matter. The 404 body starts with a number above 3 and the
    // short body reads 12, so both would be offered if the status or the length were ignored.
    const struct
    {
        const char* installed;
        HttpServer::Answer answer;
        bool offered;
    } cases[] {
        { nullptr, HttpServer::withBody ("1"), true },
        { "9\r\n", HttpServer::withBody ("10\n"), true },
        { "3", HttpServer::withBody ("3"), false },
        { "3", HttpServer::withBody ("2"), false },
        { "3", HttpServer::withBody ("latest"), false },
        { "3", HttpServer::withBody ("404 Not Found", 404), false },
        { "3", { "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n12" }, false },
    };

    for (const auto& [installed, answer, offered] : cases)
    {
        SCOPED_TRACE (answer.bytes);

        if (installed != nullptr)
            write (".contentVersion", installed);

        server.serve (versionPath, answer);
        openWindow();

        auto called = false;
        // Read before the check starts, or a quick answer could be counted already and the wait
        // would never end.
        const auto numEnded = server.getNumEnded();
        // A call on another thread leaves the flag false and so fails the cases that expect an
        // offer.
        window->checkForUpdate ([&] { called = juce::MessageManager::existsAndIsCurrentThread(); });
        ASSERT_TRUE (
            waitUntil ([&, expected = offered] { return server.getNumEnded() > numEnded && (called || ! expected); }));
        // Where no offer is expected, the wait ends with the connection. This gives a mistaken
        // call time to arrive.
        runMessagesFor (100);

        EXPECT_EQ (called, offered);
        // The offer takes the place of the button that opens the folder, and its text is the only
        // label.
        EXPECT_EQ (openButton() == nullptr, offered);
        EXPECT_EQ (findAll<juce::Label> (*window).empty(), ! offered);
        if (offered)
            takePicture (modal, "content-update");
    }
}

TEST_F (Installer, ClosingHangsUpOnAStalledServer)
{
    // Two of eight promised bytes arrive, which gives the fraction 0.25 awaited below, and then
    // the connection stays open.
    const HttpServer::Answer quarter { "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n99", true };
    server.serve (archivePath, quarter);
    server.serve (versionPath, quarter);

    pressDownload();
    ASSERT_TRUE (waitUntil ([this] { return status().fraction == 0.25f; }));
    EXPECT_EQ (status().getText(), "Downloading Factory Content");
    // Both parts must be false: neither OK nor the button that opens the folder may be usable
    // during a download.
    EXPECT_FALSE (canClose() || openButton()->isEnabled());
    EXPECT_EQ (downloadButton(), nullptr);
    takePicture (modal, "content-downloading");
    openWindow();

    // The server never answers a secure handshake, so the second check is closed while it connects.
    for (const auto* scheme : { "http://", "" })
    {
        const auto numConnections = server.getNumConnections();
        useHost (scheme + server.getHost());
        window->checkForUpdate ([] { ADD_FAILURE(); });
        // The window is closed only once the server has taken the connection, so the request is
        // truly under way.
        ASSERT_TRUE (waitUntil ([&] { return server.getNumConnections() > numConnections; }));
        openWindow();
    }

    // One download and two checks make three connections. The server sees each end only when the
    // client hangs up.
    EXPECT_TRUE (waitUntil ([this] { return server.getNumEnded() == 3; }));
    // A callback still queued from a closed window would run here and fail the test.
    deliverMessages();
    EXPECT_FALSE (platform::contentFolder().exists());
}

TEST (ContentArchiveTest, StoppingWhileUnpackingLeavesTheOldContent)
{
    installOldContent();
    // The archive would change the version and Silence.wav and add a file, so a half-finished
    // installation shows in this inventory.
    const auto before = inventoryOf (platform::contentFolder());
    const auto file = scratchFolder().getChildFile ("update.zip");
    const auto zip = updateZip();
    ASSERT_TRUE (file.replaceWithData (zip.data(), zip.size()));

    struct Worker final : juce::Thread
    {
        explicit Worker (const juce::File& zipFile) : juce::Thread ("Unpacking"), archive (zipFile) {}

        void run() override
        {
            // Runs on the worker's own thread as installInto() reports progress, and asks that
            // thread to exit. A fraction of exactly 0.5 does not stop it yet.
            const auto stopHalfWay = [this] (float fraction)
            {
                if (fraction > 0.5f)
                    signalThreadShouldExit();
            };

            EXPECT_TRUE (archive.installInto (platform::contentFolder(), stopHalfWay).failed());
        }

        ContentArchive archive;
    } worker (file);

    worker.startThread();
    // The folder may be inspected only after the thread has ended, so the wait has no limit.
    worker.waitForThreadToExit (-1);
    EXPECT_EQ (inventoryOf (platform::contentFolder()), before);
}

TEST (ContentServerTest, PlainHttpIsForLoopbackOnly)
{
    for (const auto* address : { "https://a.invalid/x", "http://127.0.0.1/x", "http://127.8.0.1:80",
                                 "http://LOCALHOST:1/", "http://[::1]:8/x", "http://[::1]/" })
        EXPECT_TRUE (contentServer::isSafeAddress (address)) << address;

    for (const auto* address :
         { "http://a.invalid/127.0.0.1", "http://127.0.0.1.a.invalid/", "http://localhost.a.invalid/",
           "http://127.0.0.1:1@a.invalid/", "http://a.invalid#@127.0.0.1/", "http://127.0.0.256/", "http://128.0.0.1/",
           "ftp://127.0.0.1/", "file:///x", "" })
        EXPECT_FALSE (contentServer::isSafeAddress (address)) << address;
}
} // namespace
} // namespace zv::test
