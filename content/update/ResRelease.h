#pragma once
#include <functional>
#include <memory>
#include <string>

#include "content/update/MetaInfo.h"
#include "core/paths/Error.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace Kel {

class Unzip;

// Copies the content that ships inside the installed package into the data folder: every
// file the packaged manifest lists, then the manifest itself. The manifest is copied only
// when every listed file was, so a release that stops or fails half-way leaves no local
// manifest and the next start releases again.
class ResRelease : public eng::Behaviour {
  ENG_TYPE(ResRelease, eng::Behaviour)

 public:
  // (files copied, total files) and the end of the copy; optional.
  std::function<void(int, int)> progressDelegate;
  std::function<void()> finishDelegate;
  // An unpacking job to close at the end; nothing sets it here.
  std::shared_ptr<Unzip> m_unzip;

  void AddReleaseDic(const MetaInfo::FileMap& releaseDic) { m_releaseDic = releaseDic; }
  void InitFileReleasePath(std::string path) { m_fileReleasePath = std::move(path); }
  void InitFileMD5(std::string md5Path) { m_md5Path = std::move(md5Path); }
  const MetaInfo::FileMap& ReleaseDic() const { return m_releaseDic; }
  const std::string& FileReleasePath() const { return m_fileReleasePath; }
  const std::string& Md5Path() const { return m_md5Path; }
  int CurCnt() const { return m_curCnt; }

  // Starts the release, or publishes "finishRelease" on the main-context bus at once when
  // there is nothing to release.
  void StartRelease();
  // Copies only the packaged manifest into the data folder, over a few frames.
  void StartReleaseFinish();

 private:
  eng::Routine ReleaseRoutine();
  eng::Routine TidyUp();
  eng::Routine ReleaseFinish();
  void OnCopyProgress(int curCount, int totalCount);
  void OnCopyFinish(const std::shared_ptr<Error>& error);

  MetaInfo::FileMap m_releaseDic;
  std::string m_fileReleasePath;
  std::string m_md5Path;
  int m_curCnt = 0;
};

}  // namespace Kel
