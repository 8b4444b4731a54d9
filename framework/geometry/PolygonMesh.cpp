/*
 * Fills a new mesh, shares it with the object's mesh filter and returns it to the caller.
 */
#include "framework/geometry/PolygonMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

std::shared_ptr<engine::Mesh> PolygonMesh::Build(engine::GameObject& object, std::string name,
                                                 const std::vector<engine::Vector3>& vertices,
                                                 const std::vector<int>& triangles) {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->vertices = vertices;
  mesh->SetTriangles(triangles);
  // Normals depend on both vertices and triangles, so this follows them.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  // Without a filter the mesh is still built and returned.
  if (auto* filter = object.GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
  return mesh;
}
