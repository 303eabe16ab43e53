/*
 * Holds one fake per platform service plus a Platform made from them, for a test to script and
 * inspect.
 */
#pragma once

#include "platform/Platform.h"
#include "support/FakeAppFolder.h"
#include "support/FakeFileChooser.h"
#include "support/FakeMessageBoxPresenter.h"
#include "support/FakeModalPresenter.h"
#include "support/FakeProgramLauncher.h"
#include "support/FakeRegistry.h"

// The fakes of the platform, wired as main() wires the real ones.
struct FakePlatform
{
    explicit FakePlatform(QString folderPath) : folder(std::move(folderPath)) {}

    FakeAppFolder folder;
    FakeMessageBoxPresenter messages;
    FakeModalPresenter modal;
    FakeProgramLauncher launcher;
    FakeRegistry registry;
    FakeFileChooser files;
    // Declared last, so every fake it refers to is already constructed.
    Platform platform{folder, messages, modal, launcher, registry, files};
};
