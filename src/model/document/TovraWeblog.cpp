// The program's document model reaching its weblog through the weblog services
// the network library installs.
#include "model/document/Tovra.h"
#include "model/seams/WeblogServices.h"

bool Tovra::CanPostToWeblog() const {
  WeblogServices* services = WeblogServices::Installed();
  return services != nullptr && services->CanPost(this);
}

void Tovra::PostToWeblog() {
  if (WeblogServices* services = WeblogServices::Installed()) services->PostToWeblog(this);
}

void Tovra::GetRecentPosts() {
  if (WeblogServices* services = WeblogServices::Installed()) services->GetRecentPosts(this);
}
