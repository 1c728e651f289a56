#include "content/update/ResRelease.h"

#include <vector>

#include "content/bundles/ApkReader.h"
#include "content/update/Unzip.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "core/paths/PathHelper.h"
#include "engine/object/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(ResRelease) {}

namespace {

bool IsAndroid() { return eng::Engine::Current().platform().platform() == eng::PlatformKind::Android; }

}  // namespace

void ResRelease::StartRelease() {
  const bool archivePresent = FileHelper::IsFileExist(PathHelper::AppContentPath() + "Init.zip");
  if (m_releaseDic.empty() || (!archivePresent && !IsAndroid())) {
    MainCtxEvtManager::PubEvt("finishRelease");
    return;
  }
  StartRoutine(ReleaseRoutine());
}

eng::Routine ResRelease::ReleaseRoutine() {
  ++m_curCnt;
  const std::string dest = PathHelper::DataPath();
  if (!FileHelper::IsFolderExits(dest)) FileHelper::CreateNewFolder(dest);
  eng::Platform& platform = eng::Engine::Current().platform();
  ApkReader::Instance().Setup(platform.streamingAssetsPath(), platform.dataPath(), platform.persistentDataPath());
  co_await eng::EndOfFrame();

  std::vector<std::string> files;
  files.reserve(m_releaseDic.size());
  for (const auto& entry : m_releaseDic) files.push_back(entry.first);
  eng::Ref<ResRelease> self(this);
  ApkReader::Instance().AsynCopyFiles(
      files, dest,
      [self](int cur, int total) {
        if (self) self->OnCopyProgress(cur, total);
      },
      [self](const std::shared_ptr<Error>& error) {
        if (self) self->OnCopyFinish(error);
      });
}

void ResRelease::OnCopyProgress(int curCount, int totalCount) {
  if (progressDelegate) progressDelegate(curCount, totalCount);
}

void ResRelease::OnCopyFinish(const std::shared_ptr<Error>& error) {
  if (finishDelegate) finishDelegate();
  if (error) {
    // Without the manifest the next start sees no local content version and releases again.
    Log::Error("ResRelease: the packaged content was not copied whole, the manifest stays behind: ",
               error->Description());
  } else {
    ApkReader::Instance().CopyFile(m_md5Path, PathHelper::DataPath() + "meta.json");
  }
  StartRoutine(TidyUp());
}

eng::Routine ResRelease::TidyUp() {
  if (m_unzip) {
    m_unzip->Close();
    m_unzip.reset();
  }
  m_releaseDic.clear();
  const std::string archive = eng::Engine::Current().platform().persistentDataPath() + "/Init.zip";
  if (FileHelper::IsFileExist(archive)) FileHelper::DeleteFileSync(archive);
  co_await eng::WaitForSeconds(0.2f);
}

void ResRelease::StartReleaseFinish() { StartRoutine(ReleaseFinish()); }

eng::Routine ResRelease::ReleaseFinish() {
  const std::string dest = PathHelper::DataPath() + "meta.json";
  if (m_md5Path.empty()) {
    co_await eng::WaitForSeconds(0.1f);
    co_return;
  }
  const std::string folder = PathHelper::DataPath();
  if (!FileHelper::IsFolderExits(folder)) FileHelper::CreateNewFolder(folder);
  FileHelper::CopyFile(m_md5Path, dest);
  if (IsAndroid()) co_await eng::NextFrame();
  co_await eng::EndOfFrame();
  co_await eng::WaitForSeconds(0.1f);
}

}  // namespace Kel
